/*
 * Checks which names count as plain, meaning a single file name without separators, control
 * characters or the special names "." and "..", and that leading dots alone don't disqualify a
 * name.
 */
#include "track/PlainFileName.h"

#include <gtest/gtest.h>

TEST(PlainFileName, OnlyANameRightInTheFolderIsAccepted)
{
	const struct
	{
		// A std::string and not a C string, since one case has a zero byte in the middle.
		std::string name;
		bool plain;
	} cases[] = {
		{"mytrack", true},
		{"my track.v2", true},
		{"piste-\xc3\xa9t\xc3\xa9", true},
		{"..track", true},
		{"", false},
		{".", false},
		{"..", false},
		{"../mytrack", false},
		{"maps/mytrack", false},
		{"/etc/passwd", false},
		{"a\\b", false},
		{"line\nbreak", false},
		{std::string("nul\0x", 5), false},
		{"tab\there", false},
		{"del\x7f", false},
	};
	for (const auto& c : cases)
		EXPECT_EQ(PlainFileName::isPlain(c.name), c.plain) << '"' << c.name << '"';
}
