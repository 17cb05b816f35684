#include "editor/GameRun.h"

#include "editor/GameLauncher.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
//! A file for the game's output that no other program can open: made in the
//! temporary folder and unlinked at once. Appending, so that the editor may empty
//! it while the game writes on. -1 when none can be made.
int makeOutputFile()
{
	const char* tmp = std::getenv("TMPDIR");
	std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/vte-game-XXXXXX";
	const int fd = ::mkostemp(&name[0], O_CLOEXEC | O_APPEND);
	if (fd >= 0)
		::unlink(name.c_str());
	return fd;
}
} // namespace

GameRun::~GameRun()
{
	closeOutput();
}

int GameRun::start(const std::string& program, const std::vector<std::string>& args)
{
	closeOutput();
	Program = program;
	Watch = GameWatch(WatchMs);
	Tail = OutputTail();
	Judged = false;
	ReadTo = 0;
	Output = makeOutputFile();
	GameLauncher::Streams streams;
	// without a file, the game's words are lost, but its end still tells
	const int sink = Output >= 0 ? Output : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
	streams.output = sink;
	streams.error = sink;
	streams.ownGroup = true;
	Start = std::chrono::steady_clock::now();
	const GameLauncher::Spawned spawned = GameLauncher::spawn(program, args, streams);
	if (sink != Output && sink >= 0)
		::close(sink);
	Pid = spawned.pid;
	if (spawned.error != 0)
		closeOutput();
	return spawned.error;
}

std::optional<GameRun::Failure> GameRun::poll()
{
	if (!active())
		return std::nullopt;
	readOutput();
	int status = 0;
	const pid_t done = ::waitpid(Pid, &status, WNOHANG);
	if (done == Pid)
		reaped(status);
	else if (done < 0 && errno == ECHILD)
		Pid = -1; // someone else reaped it: nothing more will tell
	std::optional<Failure> failure;
	if (!Judged)
	{
		const GameWatch::Verdict verdict = Watch.verdict(elapsedMs());
		Judged = verdict != GameWatch::Verdict::Watching;
		if (verdict == GameWatch::Verdict::Failed)
			failure = failed();
	}
	if (!active())
		closeOutput();
	else if (Judged)
		dropRead();
	return failure;
}

GameRun::Failure GameRun::failed() const
{
	Failure failure;
	failure.program = Program;
	failure.reason = Watch.reason();
	failure.ended = Watch.hasEnded();
	failure.status = Watch.status();
	failure.tellingLine = OutputTail::shown(Watch.tellingLine());
	failure.lastLines = Tail.lines();
	return failure;
}

long long GameRun::elapsedMs() const
{
	return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - Start).count();
}

void GameRun::readOutput(bool toTheEnd)
{
	if (Output < 0)
		return;
	struct stat file;
	// a game that wrote more than a pass reads before it ended: its last words count
	if (toTheEnd && ::fstat(Output, &file) == 0 && file.st_size - ReadTo > static_cast<off_t>(ReadPerPass))
		ReadTo = file.st_size - static_cast<off_t>(ReadPerPass);
	char buffer[16 * 1024];
	std::size_t total = 0;
	while (total < ReadPerPass)
	{
		const ssize_t n = ::pread(Output, buffer, sizeof buffer, ReadTo);
		if (n < 0 && errno == EINTR)
			continue;
		if (n <= 0)
			break;
		const std::size_t got = static_cast<std::size_t>(n);
		std::fwrite(buffer, 1, got, stderr);
		Watch.output(buffer, got);
		Tail.add(buffer, got);
		ReadTo += n;
		total += got;
	}
}

void GameRun::dropRead()
{
	// what the game writes between the last read and this is lost; it was only
	// going to the editor's error stream
	if (Output >= 0 && ReadTo > 0 && ::ftruncate(Output, 0) == 0)
		ReadTo = 0;
}

void GameRun::reaped(int waitStatus)
{
	Pid = -1;
	// all it wrote is in the file now: its last words belong to the verdict
	readOutput(true);
	Watch.ended(GameLauncher::exitStatus(waitStatus), elapsedMs());
}

void GameRun::closeOutput()
{
	if (Output >= 0)
		::close(Output);
	Output = -1;
}
