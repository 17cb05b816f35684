/*
 * Checks when a recovery copy counts as newer than its track, with modification times set by hand
 * so that no test waits for the clock. All cases share one folder, so recovered has to pick the
 * right ones among them.
 */
#include "editor/RecoveryCopy.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace
{
//! Sets a file's modification time to `seconds` after the epoch.
void touch(const std::string& path, long seconds)
{
	// The first entry is the access time, the second the modification time.
	const timespec times[2] = {{seconds, 0}, {seconds, 0}};
	utimensat(AT_FDCWD, path.c_str(), times, 0);
}
} // namespace

TEST(RecoveryCopy, OnlyACopyWrittenAfterItsTrackCounts)
{
	TempDir maps;
	const std::string dir = maps / ".";
	struct Case
	{
		const char* name;
		long trackTime; // 0: no track file
		long copyTime;  // 0: no copy
		bool newer;
	} cases[] = {
		{"edited", 100, 200, true},
		{"saved-since", 300, 200, false},
		{"never-saved", 0, 200, true},
		{"no-copy", 100, 0, false},
	};
	for (const Case& c : cases)
	{
		if (c.trackTime)
			touch(maps.write(c.name, "track"), c.trackTime);
		if (c.copyTime)
			touch(maps.write(std::string(c.name) + ".recovery", "copy"), c.copyTime);
	}
	for (const Case& c : cases)
		EXPECT_EQ(RecoveryCopy::isNewer(dir, c.name), c.newer) << c.name;
	// Names come without the ".recovery" ending; "saved-since" is left out because its track (300)
	// is later than its copy (200).
	EXPECT_EQ(RecoveryCopy::recovered(dir), (std::vector<std::string>{"edited", "never-saved"}));
	EXPECT_EQ(RecoveryCopy::pathFor(dir, "edited"), dir + "/edited.recovery");

	RecoveryCopy::remove(dir, "edited");
	EXPECT_FALSE(RecoveryCopy::isNewer(dir, "edited"));
	EXPECT_EQ(TempDir::read(maps / "edited"), "track") << "the track itself stays";
	EXPECT_TRUE(RecoveryCopy::recovered(maps / "missing-folder").empty());
}
