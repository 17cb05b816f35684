/*
 * Checks how changes to a road's settings gather into undo steps. Each change is built from a
 * road, a setting and a value and pushed to one history; the tests then read the road back and
 * count the steps. Whether a push joins the step before it depends on that step's road and setting
 * and on a seal in between, so the order of pushes and seals matters.
 */
#include "RoadScene.h"

#include "commands/CmdHistory.h"
#include "roads/CatmullRom.h"
#include "roads/Road.h"
#include "roads/RoadSettingCmd.h"

#include <gtest/gtest.h>

using namespace irr;
using Setting = RoadSettingCmd::Setting;

namespace
{
//! A road of three points with the history its setting steps go to.
class RoadSettingCmdTest : public ::testing::Test
{
protected:
	RoadSettingCmdTest() : a(make("a")), b(make("b")) {}

	Road* make(const char* name)
	{
		CatmullRom* spline = new CatmullRom(scene.root(), scene.scene(), 0);
		// The parent node holds a reference of its own, so the pointer stays valid after this
		// drop.
		spline->drop();
		// Gives the points (0, 0, 0), (10, 0, 3) and (20, 0, 0).
		for (u32 i = 0; i < 3; ++i)
			spline->addControlPoint(core::vector3df(10.f * i, 0, (i % 2) * 3.f), core::vector3df(0, 1, 0));
		Road* road = new Road(scene.root(), scene.scene(), 0, spline, name);
		road->drop();
		return road;
	}
	void set(Road* road, Setting setting, f32 value) { history.push(RoadSettingCmd::change(road, setting, value)); }
	static f32 value(const Road* road, Setting setting)
	{
		// No value used in these tests is -1, so a read that leaves v alone can't pass for a
		// match.
		f32 v = -1.f;
		EXPECT_TRUE(RoadSettingCmd::read(road, setting, v));
		return v;
	}

	// Must stay above a and b: members are built in declaration order, and make() uses the scene.
	RoadScene scene;
	Road* a;
	Road* b;
	CmdHistory history;
};
} // namespace

TEST_F(RoadSettingCmdTest, TheMovesOfOneBarOnOneRoadAreOneStepThatUndoesToTheFirstValue)
{
	const f32 start = a->getWidth();
	history.seal(); // a press
	set(a, Setting::Width, 4.f);
	set(a, Setting::Width, 9.f);
	set(a, Setting::Width, 30.f);
	ASSERT_EQ(history.size(), 1u);
	EXPECT_FLOAT_EQ(a->getWidth(), 30.f);
	// One undo has to skip 9 and 4 and land on the width from before the first push.
	history.undo();
	EXPECT_FLOAT_EQ(a->getWidth(), start);
	history.redo();
	EXPECT_FLOAT_EQ(a->getWidth(), 30.f);
}

TEST_F(RoadSettingCmdTest, WhatStartsAStepOfItsOwn)
{
	// The rows share one history, so each count builds on the rows above: Width 5 and 6 share step
	// 1, OffsetU makes step 2, and Width 7 makes step 3 because only the latest step can be
	// joined.
	const struct
	{
		const char* what;
		// Null stands for road a.
		Road* road;
		Setting setting;
		f32 value;
		bool sealBefore;
		std::size_t steps; //!< the history's size afterwards
	} moves[] = {
		{"the first move", nullptr, Setting::Width, 5.f, true, 1},
		{"the same bar again", nullptr, Setting::Width, 6.f, false, 1},
		{"another bar", nullptr, Setting::OffsetU, 0.5f, false, 2},
		{"the first bar again, after another", nullptr, Setting::Width, 7.f, false, 3},
		{"the same bar on another road", b, Setting::Width, 7.f, false, 4},
		{"the same bar after a press", b, Setting::Width, 8.f, true, 5},
		{"a check box", nullptr, Setting::Closed, 1.f, false, 6},
		{"the same check box at once", nullptr, Setting::Closed, 0.f, false, 7},
		{"swapping", nullptr, Setting::SwapUV, 1.f, false, 8},
		{"swapping back at once", nullptr, Setting::SwapUV, 0.f, false, 9},
	};
	for (const auto& m : moves)
	{
		if (m.sealBefore)
			history.seal();
		Road* road = m.road ? m.road : a;
		set(road, m.setting, m.value);
		EXPECT_FLOAT_EQ(value(road, m.setting), m.value) << m.what;
		EXPECT_EQ(history.size(), m.steps) << m.what;
	}
}

TEST_F(RoadSettingCmdTest, NoStepForTheSameValueOrASettingTheRoadLacks)
{
	EXPECT_EQ(RoadSettingCmd::change(a, Setting::Width, a->getWidth()), nullptr);
	EXPECT_EQ(RoadSettingCmd::change(nullptr, Setting::Width, 3.f), nullptr);
	// an unchanged value in the middle of a drag leaves its step as it was
	history.seal();
	set(a, Setting::Detail, 0.5f);
	set(a, Setting::Detail, 0.5f);
	set(a, Setting::Detail, 0.75f);
	// The repeated 0.5 neither added a step nor ended the open one, so 0.75 still joined it.
	EXPECT_EQ(history.size(), 1u);
	history.undo();
	EXPECT_FLOAT_EQ(a->getDetail(), 0.25f);
}
