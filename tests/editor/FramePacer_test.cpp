#include "editor/FramePacer.h"

#include <gtest/gtest.h>

using namespace irr;

namespace
{
SEvent mouse(EMOUSE_INPUT_EVENT kind)
{
	SEvent e;
	e.EventType = EET_MOUSE_INPUT_EVENT;
	e.MouseInput = {};
	e.MouseInput.Event = kind;
	return e;
}

SEvent key(EKEY_CODE code, bool down)
{
	SEvent e;
	e.EventType = EET_KEY_INPUT_EVENT;
	e.KeyInput = {};
	e.KeyInput.Key = code;
	e.KeyInput.PressedDown = down;
	return e;
}

//! The times at which frames are drawn from `from` to `to`, if the loop looks
//! whenever the pacer lets it sleep no longer.
std::vector<u32> framesBetween(FramePacer& pacer, u32 from, u32 to, bool busy = false, bool caret = false)
{
	std::vector<u32> drawn;
	for (u32 now = from; now < to;)
	{
		if (pacer.shouldDraw(now, busy, caret))
		{
			pacer.drew(now);
			drawn.push_back(now);
			now += 1;
			continue;
		}
		now += core::max_(pacer.sleepMs(now, busy, caret), 1u);
	}
	return drawn;
}

//! A pacer that has drawn its first frame at 1000 and has seen no input.
FramePacer settled()
{
	FramePacer pacer;
	EXPECT_TRUE(pacer.shouldDraw(1000, false, false)) << "the first frame is always drawn";
	pacer.drew(1000);
	return pacer;
}
} // namespace

TEST(FramePacer, WithNothingGoingOnItSleepsAndDrawsOnlyToKeepThePictureFresh)
{
	FramePacer pacer = settled();
	EXPECT_FALSE(pacer.shouldDraw(1100, false, false));
	EXPECT_EQ(pacer.sleepMs(1100, false, false), 1000 + FramePacer::KeepAliveMs - 1100);
	const std::vector<u32> drawn = framesBetween(pacer, 1001, 1001 + 3 * FramePacer::KeepAliveMs);
	EXPECT_EQ(drawn.size(), 3u);
}

TEST(FramePacer, AnEventDrawsTheNextFrameButNeverSoonerThanTheFrameCap)
{
	FramePacer pacer = settled();
	EXPECT_TRUE(pacer.noteEvent(mouse(EMIE_MOUSE_MOVED), 1005));
	EXPECT_FALSE(pacer.shouldDraw(1005, false, false));
	EXPECT_EQ(pacer.sleepMs(1005, false, false), 1000 + FramePacer::MinFrameMs - 1005);
	EXPECT_TRUE(pacer.shouldDraw(1000 + FramePacer::MinFrameMs, false, false));

	// a move after the loop has slept long is drawn by the pass it wakes, with no wait
	FramePacer asleep = settled();
	EXPECT_FALSE(asleep.shouldDraw(3000, false, false));
	EXPECT_TRUE(asleep.noteEvent(mouse(EMIE_MOUSE_MOVED), 3000));
	EXPECT_TRUE(asleep.shouldDraw(3000, false, false));
	EXPECT_EQ(asleep.sleepMs(3000, false, false), 0u);

	// log lines are no reason to draw
	FramePacer quiet = settled();
	SEvent log;
	log.EventType = EET_LOG_TEXT_EVENT;
	EXPECT_FALSE(quiet.noteEvent(log, 1200));
	EXPECT_FALSE(quiet.shouldDraw(1200, false, false));
}

TEST(FramePacer, HeldButtonsAndKeysAndABusyViewDrawAtTheCapUntilLetGo)
{
	struct Case
	{
		const char* what;
		SEvent down, up;
		bool busy;
	} cases[] = {
		{"left button", mouse(EMIE_LMOUSE_PRESSED_DOWN), mouse(EMIE_LMOUSE_LEFT_UP), false},
		{"right button", mouse(EMIE_RMOUSE_PRESSED_DOWN), mouse(EMIE_RMOUSE_LEFT_UP), false},
		{"middle button", mouse(EMIE_MMOUSE_PRESSED_DOWN), mouse(EMIE_MMOUSE_LEFT_UP), false},
		{"W key", key(KEY_KEY_W, true), key(KEY_KEY_W, false), false},
		{"a busy view", key(KEY_KEY_W, false), key(KEY_KEY_W, false), true},
	};
	for (const Case& c : cases)
	{
		FramePacer pacer = settled();
		pacer.noteEvent(c.down, 1000);
		// held still for a second: about 60 frames, none closer than the cap
		const std::vector<u32> drawn = framesBetween(pacer, 1001, 2001, c.busy);
		EXPECT_GE(drawn.size(), 55u) << c.what;
		EXPECT_LE(drawn.size(), 1000u / FramePacer::MinFrameMs + 1) << c.what;
		for (std::size_t i = 1; i < drawn.size(); ++i)
			EXPECT_GE(drawn[i] - drawn[i - 1], FramePacer::MinFrameMs) << c.what;
		if (c.busy)
			continue;
		pacer.noteEvent(c.up, 2001);
		EXPECT_FALSE(pacer.anyHeld()) << c.what;
		// after the release the GUI settles, then the editor goes quiet
		const u32 quiet = 2001 + FramePacer::SettleMs + FramePacer::SettleFrameMs;
		EXPECT_FALSE(framesBetween(pacer, 2002, quiet).empty()) << c.what;
		EXPECT_TRUE(framesBetween(pacer, quiet, quiet + 3000).empty()) << c.what;
	}
}

TEST(FramePacer, AfterInputTheGuiSettlesAtAFewFramesASecondSoTooltipsAppear)
{
	FramePacer pacer = settled();
	pacer.noteEvent(mouse(EMIE_MOUSE_MOVED), 1010);
	const std::vector<u32> drawn = framesBetween(pacer, 1010, 1010 + FramePacer::SettleMs + 2000);
	ASSERT_GE(drawn.size(), FramePacer::SettleMs / FramePacer::SettleFrameMs - 1);
	// a tooltip launches a second after the pointer stops: frames go on past that
	EXPECT_GE(drawn[drawn.size() - 1], 1010 + FramePacer::SettleMs - FramePacer::SettleFrameMs);
	EXPECT_LE(drawn[drawn.size() - 1], 1010 + FramePacer::SettleMs + FramePacer::SettleFrameMs);
}

TEST(FramePacer, AFocusedTextBoxIsDrawnOftenEnoughToShowEachPhaseOfItsCursor)
{
	FramePacer pacer = settled();
	const std::vector<u32> drawn = framesBetween(pacer, 1001, 1001 + 7000, false, true);
	ASSERT_GE(drawn.size(), 7000u / FramePacer::CaretFrameMs - 1);
	for (std::size_t i = 1; i < drawn.size(); ++i)
		EXPECT_LE(drawn[i] - drawn[i - 1], 350u / 2);
}

TEST(FramePacer, TheTimerWrappingAroundChangesNothing)
{
	FramePacer pacer;
	const u32 nearEnd = 0xFFFFFFFFu - 5;
	pacer.drew(nearEnd);
	pacer.noteEvent(mouse(EMIE_MOUSE_MOVED), nearEnd);
	EXPECT_FALSE(pacer.shouldDraw(nearEnd + 3, false, false));
	EXPECT_TRUE(pacer.shouldDraw(nearEnd + FramePacer::MinFrameMs, false, false));
}
