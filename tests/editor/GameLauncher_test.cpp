/*
 * Launches real child processes and checks what reached them and what was kept of their error
 * output. The recorder program writes its own path and then each argument on a line of its own to
 * the file named by VTE_ARGS_FILE, so the variable is set before the launch and the file is read
 * once the launcher has returned. Shell scripts stand in for the program where the error stream
 * matters.
 */
#include "editor/GameLauncher.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

TEST(GameLauncher, StartsTheProgramWithTheTwoArgumentsAndWaits)
{
	TempDir dir;
	const std::string record = dir / "args.txt";
	setenv("VTE_ARGS_FILE", record.c_str(), 1);
	// a name a shell would split, expand or run: it must arrive as one argument
	const std::string track = "my track; rm -rf $HOME `x` 'q'.vdl";
	ASSERT_TRUE(GameLauncher::runAndWait(VTE_ARGS_RECORDER, GameLauncher::arguments(track)));
	// the recorder has already finished: the launcher waited for it
	EXPECT_EQ(TempDir::read(record),
		std::string(VTE_ARGS_RECORDER) + "\n--no-start-screen\n--track=" + track + "\n");
}

TEST(GameLauncher, TheFolderOfTheExportedTrackIsGivenBeforeTheTrackAsOneArgument)
{
	TempDir dir;
	const std::string record = dir / "args.txt";
	setenv("VTE_ARGS_FILE", record.c_str(), 1);
	// The space would give the record an extra line if the folder were split into two arguments.
	const std::string folder = "/home/a designer/.vdl-te/tracks";
	ASSERT_TRUE(GameLauncher::runAndWait(VTE_ARGS_RECORDER, GameLauncher::arguments("try", folder)));
	EXPECT_EQ(TempDir::read(record),
		std::string(VTE_ARGS_RECORDER) + "\n--no-start-screen\n--trackdir=" + folder + "\n--track=try\n");
}

TEST(GameLauncher, AProgramThatCannotStartIsReportedToTheCaller)
{
	EXPECT_FALSE(GameLauncher::runAndWait("/nonexistent/vandrel", GameLauncher::arguments("t")));
}

TEST(GameLauncher, TheLastLinesOnTheProgramsErrorStreamAreKeptShownAsPlainText)
{
	struct Case
	{
		const char* what;
		std::string script;
		std::vector<std::string> tail;
	} cases[] = {
		{"more lines than are kept", "for i in 1 2 3 4 5 6 7; do echo \"line $i\" >&2; done; exit 3",
			{"line 4", "line 5", "line 6", "line 7"}},
		{"blank lines, control bytes and no last line feed", "printf 'one\\n\\n  \\ntwo\\001\\033[31m\\r\\n\\nend' >&2",
			{"one", "two??[31m", "end"}},
		{"a long line", "head -c 300 /dev/zero | tr '\\0' x >&2; exit 1", {std::string(80, 'x') + "..."}},
		{"a lot of output", "yes 'all day long' | head -n 2000 >&2; echo bye >&2; exit 1",
			{"all day long", "all day long", "all day long", "bye"}},
		{"standard output is not kept", "echo 'said on stdout'", {}},
	};
	for (const Case& c : cases)
	{
		// The scripts' exit statuses differ (0, 1 or 3), so just the start and the tail are
		// compared.
		const GameLauncher::Outcome outcome = GameLauncher::run("/bin/sh", {"-c", c.script});
		EXPECT_TRUE(outcome.started()) << c.what;
		EXPECT_EQ(outcome.errorTail, c.tail) << c.what;
	}
}
