#include "editor/GameLauncher.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

TEST(GameLauncher, AProgramThatCannotStartIsReportedToTheCaller)
{
	EXPECT_FALSE(GameLauncher::runAndWait("/nonexistent/vandrel", GameLauncher::arguments("t")));
}
