#include "editor/GameRun.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

namespace
{
//! A short watch, so that a game "starts" within a test's patience.
constexpr long long WatchMs = 400;

//! Polls as the editor's main loop does, every 10 ms, until the run has failed,
//! the watch is over, or `seconds` have passed.
std::optional<GameRun::Failure> watch(GameRun& run, double seconds = 10)
{
	const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	while (std::chrono::steady_clock::now() < end)
	{
		if (std::optional<GameRun::Failure> failure = run.poll())
			return failure;
		if (!run.watching())
			return std::nullopt;
		std::this_thread::sleep_for(std::chrono::milliseconds(10));
	}
	ADD_FAILURE() << "the watch never ended";
	return std::nullopt;
}

//! Polls until the game is reaped; false after `seconds`.
bool untilGone(GameRun& run, double seconds = 10)
{
	const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	while (run.active() && std::chrono::steady_clock::now() < end)
	{
		run.poll();
		std::this_thread::sleep_for(std::chrono::milliseconds(10));
	}
	return !run.active();
}

bool waitForFile(const std::string& path, double seconds = 10)
{
	const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	while (!TempDir::exists(path) && std::chrono::steady_clock::now() < end)
		std::this_thread::sleep_for(std::chrono::milliseconds(10));
	return TempDir::exists(path);
}
} // namespace

TEST(GameRun, AGameThatFailsInItsFirstMomentsIsToldWithItsOwnWordsFromEitherStream)
{
	struct Case
	{
		const char* what;
		std::string script;
		GameWatch::Reason reason;
		bool ended;
		int status;
		std::vector<std::string> lines;
	} cases[] = {
		{"the game's way: words on its output, then status 0",
			"echo \"Track 'try' not found.\"; echo Aborting >&2; exit 0", GameWatch::Reason::NotFound, true, 0,
			{"Track 'try' not found.", "Aborting"}},
		{"an end with an error and nothing said", "exit 4", GameWatch::Reason::Ended, true, 4, {}},
		{"ended by a signal", "kill -9 $$", GameWatch::Reason::Ended, true, 128 + 9, {}},
		{"a fatal error while it goes on running", "echo 'fatal: no sound'; exec sleep 30", GameWatch::Reason::Aborted,
			false, 0, {"fatal: no sound"}},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		GameRun run(WatchMs);
		ASSERT_EQ(run.start("/bin/sh", {"-c", c.script}), 0);
		const pid_t pid = run.pid();
		const std::optional<GameRun::Failure> failure = watch(run);
		ASSERT_TRUE(failure.has_value());
		EXPECT_EQ(failure->program, "/bin/sh");
		EXPECT_EQ(failure->reason, c.reason);
		EXPECT_EQ(failure->ended, c.ended);
		EXPECT_EQ(failure->status, c.status);
		EXPECT_EQ(failure->lastLines, c.lines);
		EXPECT_EQ(run.active(), !c.ended) << "a game that goes on is still there";
		EXPECT_FALSE(run.poll().has_value()) << "a failure is told once";
		if (!c.ended)
			::kill(pid, SIGKILL);
		EXPECT_TRUE(untilGone(run));
	}
}

TEST(GameRun, AGameStillRunningAfterTheWatchHasStartedAndIsReapedWhenItEnds)
{
	TempDir dir;
	GameRun run(WatchMs);
	// chatty all along, and after the watch it says what would have been a failure before
	ASSERT_EQ(run.start("/bin/sh", {"-c", "yes 'loading' | head -n 2000; sleep 0.6; yes 'racing' | head -n 2000; "
										  "echo 'Aborting'; echo done > " + dir / "ended" + "; exec sleep 30"}),
		0);
	const pid_t pid = run.pid();
	EXPECT_FALSE(watch(run).has_value());
	EXPECT_FALSE(run.watching());
	ASSERT_TRUE(run.active());
	ASSERT_TRUE(waitForFile(dir / "ended"));
	for (int i = 0; i < 20; ++i)
		EXPECT_FALSE(run.poll().has_value());
	EXPECT_TRUE(run.active());
	// what was read is let go: a game that runs for hours fills no disk
	struct stat output;
	ASSERT_EQ(::stat(("/proc/" + std::to_string(pid) + "/fd/1").c_str(), &output), 0);
	EXPECT_EQ(output.st_size, 0);

	::kill(pid, SIGKILL);
	ASSERT_TRUE(untilGone(run));
	// a zombie still answers; a reaped child is gone, to us as to anyone
	EXPECT_EQ(::kill(pid, 0), -1);
	EXPECT_EQ(errno, ESRCH);
}

TEST(GameRun, AProgramThatCannotStartGivesItsReason)
{
	GameRun run(WatchMs);
	EXPECT_EQ(run.start("/nonexistent/vandrel", {"--track=t"}), ENOENT);
	EXPECT_FALSE(run.active());
	EXPECT_FALSE(run.poll().has_value());
}

TEST(GameRun, AGameLeftRunningWhenTheEditorLetsGoWritesOnAndEndsByItself)
{
	TempDir dir;
	pid_t pid = -1;
	{
		GameRun run(WatchMs);
		// far more than a pipe holds, written after the editor has let go
		ASSERT_EQ(run.start("/bin/sh", {"-c", "sleep 0.5; head -c 2000000 /dev/zero; echo 'still here' >&2; "
											  "echo done > " + dir / "ended"}),
			0);
		pid = run.pid();
		ASSERT_TRUE(run.active());
	}
	EXPECT_TRUE(waitForFile(dir / "ended")) << "it was neither blocked nor ended by its output";
	int status = -1;
	ASSERT_EQ(::waitpid(pid, &status, 0), pid);
	EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(GameRun, TheGameIsInAGroupOfItsOwnSoTheEditorsTerminalDoesNotEndIt)
{
	GameRun run(WatchMs);
	ASSERT_EQ(run.start("/bin/sh", {"-c", "exec sleep 30"}), 0);
	EXPECT_EQ(::getpgid(run.pid()), run.pid());
	EXPECT_NE(::getpgid(run.pid()), ::getpgrp());
	::kill(run.pid(), SIGKILL);
	EXPECT_TRUE(untilGone(run));
}
