/*
 * Pins down the tool bar's layout on a null device: left edges, IDs, sizes and spacing of the
 * buttons at several window widths. The bar is built at 1280 and then resized through reallocate,
 * so the tests also cover moving between the wide and the narrow layout. Positions are read back
 * from the GUI elements themselves, in index order.
 */
#include "gui/ToolBar.h"

#include "NullDevice.h"

#include <gtest/gtest.h>

#include <vector>

using namespace irr;

namespace
{
std::vector<s32> lefts(const ToolBar& bar)
{
	std::vector<s32> x;
	for (u32 i = 0; i < ToolBar::ButtonCount; ++i)
		x.push_back(bar.getButton(i)->getRelativePosition().UpperLeftCorner.X);
	return x;
}
} // namespace

TEST(ToolBar, ButtonsStandInSixGroupsWithQuitAtTheRightEdge)
{
	NullDevice engine(core::dimension2du(1280, 720));
	ToolBar bar(engine.gui(), "no-icons/", 1280);
	// With a gap of 50, button 16 starts at 5 + 16 * 50 + 5 * 50 = 1055, after five group gaps.
	// The last button is placed from the right edge instead: 1280 - 50 = 1230.
	EXPECT_EQ(lefts(bar), (std::vector<s32>{5, 55, 105, 155, 255, 305, 405, 455, 505, 555, 605, 705, 755, 855,
							  905, 955, 1055, 1230}));
	// the IDs are not the indices
	const s32 ids[] = {0, 1, 2, 3, 5, 4, 8, 9, 10, 11, 12, 6, 7, 13, 14, 16, 15, 17};
	for (u32 i = 0; i < ToolBar::ButtonCount; ++i)
	{
		EXPECT_EQ(bar.getButton(i)->getID(), ids[i]) << i;
		EXPECT_EQ(bar.getButton(i)->getRelativePosition().getSize(), core::dimension2d<s32>(40, 40)) << i;
	}
	bar.reallocate(900);
	std::vector<s32> at900;
	for (s32 i = 0; i < 17; ++i)
		at900.push_back(5 + 50 * i);
	at900.push_back(850);
	EXPECT_EQ(lefts(bar), at900);
	struct
	{
		u32 width;
		s32 gap;
	} gaps[] = {{900, 0}, {1000, 16}, {1199, 49}, {1200, 50}, {1920, 50}, {640, 0}};
	// The expected gaps fit (width - 900) / 6 rounded down and held between 0 and 50: 1000 gives
	// 16, 1199 gives 49.
	for (const auto& c : gaps)
		EXPECT_EQ(ToolBar::groupGap(c.width), c.gap) << c.width;
}

TEST(ToolBar, NarrowWindowsKeepEveryButtonInsideAndApart)
{
	NullDevice engine(core::dimension2du(1280, 720));
	ToolBar bar(engine.gui(), "no-icons/", 1280);
	for (u32 width : {899u, 800u, 720u, 640u})
	{
		bar.reallocate(width);
		for (u32 i = 0; i < ToolBar::ButtonCount; ++i)
		{
			const core::recti r = bar.getButton(i)->getRelativePosition();
			EXPECT_GE(r.UpperLeftCorner.X, 0) << width << " button " << i;
			EXPECT_LE(r.LowerRightCorner.X, static_cast<s32>(width)) << width << " button " << i;
			EXPECT_GE(r.getWidth(), 28) << width << " button " << i;
			EXPECT_LE(r.LowerRightCorner.Y, 50) << "the band of the tool bar";
			if (i > 0)
			{
				// Comparing with the previous index works only while index order is also
				// left-to-right order.
				const core::recti before = bar.getButton(i - 1)->getRelativePosition();
				EXPECT_GE(r.UpperLeftCorner.X - before.LowerRightCorner.X, 2) << width << " button " << i;
			}
		}
		EXPECT_EQ(bar.getButton(ToolBar::ButtonCount - 1)->getID(), 17) << "Quit stays last";
	}
	// back to a wide window: the full-size layout returns
	bar.reallocate(1280);
	EXPECT_EQ(lefts(bar).back(), 1230);
	EXPECT_EQ(bar.getButton(0)->getRelativePosition(), core::recti(5, 5, 45, 45));
}
