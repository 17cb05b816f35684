// Where the cross-section editor's eight buttons stand in windows of every width.
#include "gui/CrossSectionButtons.h"

#include "roads/CrossSectionEditor.h"

#include "../roads/RoadScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace irr;

namespace
{
class CrossSectionButtonsTest : public ::testing::Test
{
protected:
	CrossSectionButtonsTest()
	{
		// The editor comes first because the buttons are given a reference to it. Members are
		// destroyed in reverse order, so the buttons go before the editor and both before the
		// scene.
		editor.reset(new CrossSectionEditor(scene.scene()));
		buttons.reset(new CrossSectionButtons(scene.device()->getGUIEnvironment(),
			(std::string(VTE_DEMO_DATA) + "/editor/icons/").c_str(), *editor));
	}

	RoadScene scene;
	std::unique_ptr<CrossSectionEditor> editor;
	std::unique_ptr<CrossSectionButtons> buttons;
};
} // namespace

TEST_F(CrossSectionButtonsTest, ButtonsSpreadAcrossWideWindowsWithEqualGaps)
{
	// g = (W - 700) / 9; button k at trunc(g + 25 + k (g + 50)), 100 to 50 pixels above the bottom
	const struct
	{
		u32 width, height;
		s32 lefts[8];
	} rows[] = {
		{700, 500, {25, 75, 125, 175, 225, 275, 325, 375}},
		{800, 600, {36, 97, 158, 219, 280, 341, 402, 463}},
		{1280, 720, {89, 203, 318, 432, 547, 661, 776, 890}},
	};
	// For width 800, g = 100 / 9 = 11.11, so button 1 starts at 11.11 + 25 + 61.11 = 97.2, cut to
	// 97. At 700 the gap is 0 and the buttons touch.
	for (const auto& row : rows)
		for (u32 k = 0; k < 8; ++k)
		{
			const core::recti r = CrossSectionButtons::buttonRect(k, row.width, row.height);
			EXPECT_EQ(r, core::recti(row.lefts[k], row.height - 100, row.lefts[k] + 50, row.height - 50))
				<< row.width << " button " << k;
		}
	const core::recti first = buttons->getButton(0)->getRelativePosition();
	EXPECT_EQ(first, core::recti(36, 500, 86, 550)) << "laid out for the 800 x 600 window";
}

TEST_F(CrossSectionButtonsTest, NarrowWindowsKeepEveryButtonWholeOnScreenAndApart)
{
	// 699 is just under the width where the gap reaches 0, and 430 and 429 lie on either side of
	// the tool box rule below. At 120, eight buttons of at least 20 pixels need 160, so they can't
	// share one row.
	for (u32 width : {699u, 640u, 480u, 430u, 429u, 320u, 200u, 120u})
	{
		const u32 height = 400;
		for (u32 k = 0; k < 8; ++k)
		{
			const core::recti r = CrossSectionButtons::buttonRect(k, width, height);
			EXPECT_GE(r.UpperLeftCorner.X, 0) << width << " button " << k;
			EXPECT_LE(r.LowerRightCorner.X, static_cast<s32>(width)) << width << " button " << k;
			EXPECT_GE(r.UpperLeftCorner.Y, 50) << "below the tool bar: " << width << " button " << k;
			EXPECT_LE(r.LowerRightCorner.Y, static_cast<s32>(height)) << width << " button " << k;
			EXPECT_GE(r.getWidth(), 20) << "big enough to hit: " << width;
			if (width >= 430)
			{
				EXPECT_LE(r.LowerRightCorner.X, static_cast<s32>(width) - 250)
					<< "in the 3D view, clear of the tool box: " << width << " button " << k;
			}
			// Compares each pair once. Touching edges don't count as a collision in the engine.
			for (u32 j = 0; j < k; ++j)
				EXPECT_FALSE(r.isRectCollided(CrossSectionButtons::buttonRect(j, width, height)))
					<< width << ": buttons " << j << " and " << k << " overlap";
		}
	}
}
