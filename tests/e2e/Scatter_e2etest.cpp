// Lining a road with copies of a library object from the extra panel, driven with
// the mouse and keys as a designer does, judged from the files the editor writes.
#include "RoadPanelSteps.h"

#include <gtest/gtest.h>

#include <string>

using namespace road_steps;

namespace
{
const Point ScatterButton{px(125), py(482)}, BothSides{px(20), py(450)};
const Point CreateRoad{px(185), py(492)}, FinishPoints{px(185), py(355)};
//! the bush's thumbnail: the seventh object of the demo library, second row
const Point BushThumb{px(155), py(165)};

std::size_t occurrences(const std::string& text, const std::string& what)
{
	std::size_t n = 0;
	for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
		++n;
	return n;
}

//! The count the editor reports on its output for the `nth` scatter (from 1); -1
//! when it has not reported that many.
int scattered(const EditorSession& s, int nth)
{
	const std::string out = s.stdoutText();
	std::size_t at = 0;
	for (int i = 0; i < nth; ++i)
	{
		at = out.find("Scattered ", i == 0 ? 0 : at + 1);
		if (at == std::string::npos)
			return -1;
	}
	return std::stoi(out.substr(at + 10));
}

//! The objects of the saved track, each a bush.
int savedBushes(EditorSession& s)
{
	save(s);
	SavedTrack saved(s.dataDir(), s.dataDir() + "editor/maps/file_name");
	EXPECT_TRUE(saved.valid()) << s.stderrText();
	int bushes = 0;
	for (const std::string& name : saved.objectNames())
	{
		EXPECT_EQ(name, "obj/bush.b3d");
		++bushes;
	}
	return bushes;
}
} // namespace

TEST(Scatter, ARowAlongANewRoadIsOneUndoStepSavedAndExported)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	ASSERT_NO_FATAL_FAILURE(newSmallTrack(s));

	// nothing chosen yet: the button says what to choose first, and places nothing
	tap(s, ExtraTab);
	tap(s, ScatterButton);
	ASSERT_TRUE(waitForMessage(s, true)) << "the button asks for an object";
	tap(s, MessageOk);
	ASSERT_TRUE(waitForMessage(s, false));

	// the bush, placing ended at once with the right button; a road across the terrain
	tap(s, ObjectsTab);
	tap(s, BushThumb);
	viewClick(s, {950, 600}, 3);
	tap(s, RoadTab);
	tap(s, CreateRoad);
	viewClick(s, {610, 360});
	viewClick(s, {820, 360});
	tap(s, FinishPoints);

	tap(s, ExtraTab);
	tap(s, ScatterButton);
	ASSERT_TRUE(waitFor(s, [&] { return scattered(s, 1) >= 0; }, 30, "scattered")) << s.stdoutText() << s.stderrText();
	const int row = scattered(s, 1);
	// about 40 units of road at one bush every 10 on each side
	EXPECT_GE(row, 6);
	EXPECT_LE(row, 8);
	EXPECT_EQ(row % 2, 0) << "as many on each side";
	EXPECT_EQ(savedBushes(s), row);

	s.key("ctrl+z");
	EXPECT_EQ(savedBushes(s), 0) << "one undo takes the whole row";
	s.key("ctrl+y");
	EXPECT_EQ(savedBushes(s), row) << "one redo brings it back";

	// one side only: half as many more
	tap(s, ExtraTab);
	tap(s, BothSides);
	tap(s, ScatterButton);
	ASSERT_TRUE(waitFor(s, [&] { return scattered(s, 2) >= 0; }, 30, "scattered again")) << s.stdoutText();
	EXPECT_EQ(scattered(s, 2), row / 2);
	EXPECT_EQ(savedBushes(s), row + row / 2);

	const std::string scene = s.dataDir() + "tracks/file_name/scene.xml";
	answerReport(s, "ctrl+shift+s");
	EXPECT_EQ(occurrences(TempDir::read(scene), "<static-object model=\"bush.b3d\""),
		static_cast<std::size_t>(row + row / 2))
		<< TempDir::read(scene);
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}
