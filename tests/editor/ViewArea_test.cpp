#include "editor/ViewArea.h"

#include <gtest/gtest.h>

using namespace irr;

namespace
{
const core::dimension2du Screen(1280, 720);

struct PointCase
{
	s32 x, y;
	bool inside, insideWithSelector;
};
} // namespace

TEST(ViewArea, EdgesOfTheView)
{
	const PointCase cases[] = {
		{16, 50, true, true},      // top-left corner of the view
		{15, 100, false, false},   // the left margin
		{100, 49, false, false},   // the tool bar
		{1030, 300, true, false},  // right edge of the view, under the texture selector
		{1031, 300, false, false}, // the tool box
		{780, 300, true, true},    // left edge of the selector's band
		{781, 300, true, false},
		{500, 704, true, true},    // bottom edge
		{500, 705, false, false},  // the bottom margin
		{-5, -5, false, false},
	};
	for (const PointCase& c : cases)
	{
		EXPECT_EQ(ViewArea(Screen, false).contains(c.x, c.y), c.inside) << c.x << "," << c.y;
		EXPECT_EQ(ViewArea(Screen, true).contains(c.x, c.y), c.insideWithSelector) << c.x << "," << c.y;
	}
}

TEST(ViewArea, DragsLeavingTheViewComeBackFromTheOtherSide)
{
	struct WrapCase
	{
		s32 x, y, nx, ny;
	} cases[] = {
		{1030, 300, 20, 300},  // at the tool box's edge: back 20 pixels from the left
		{1100, 300, 20, 300},
		{15, 300, 1030, 300},  // the left margin: to the tool box's edge
		{200, 705, 200, 55},   // the bottom margin: just below the tool bar
		{200, 40, 200, 680},   // into the tool bar: mirrored from the bottom
		{500, 300, 500, 300},  // inside: unchanged
		{5, 710, 1030, 55},
	};
	const ViewArea area(Screen, false);
	for (const WrapCase& c : cases)
		EXPECT_EQ(area.wrap(c.x, c.y), core::position2di(c.nx, c.ny)) << c.x << "," << c.y;
}
