#include "editor/InputQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace irr;

namespace
{
SEvent mouse(EMOUSE_INPUT_EVENT kind, s32 x = 0)
{
	SEvent e;
	e.EventType = EET_MOUSE_INPUT_EVENT;
	e.MouseInput = {};
	e.MouseInput.Event = kind;
	e.MouseInput.X = x;
	return e;
}

SEvent key(EKEY_CODE code)
{
	SEvent e;
	e.EventType = EET_KEY_INPUT_EVENT;
	e.KeyInput = {};
	e.KeyInput.Key = code;
	e.KeyInput.PressedDown = true;
	return e;
}

std::string name(const SEvent& e)
{
	if (e.EventType == EET_KEY_INPUT_EVENT)
		return "key";
	switch (e.MouseInput.Event)
	{
	case EMIE_MOUSE_MOVED: return "move" + std::to_string(e.MouseInput.X);
	case EMIE_LMOUSE_PRESSED_DOWN: return "press";
	case EMIE_LMOUSE_LEFT_UP: return "release";
	case EMIE_MOUSE_WHEEL: return "wheel";
	default: return "other";
	}
}

//! Delivers the events as the device does, then runs frames until nothing waits:
//! what each frame's handlers saw, one string per frame.
std::vector<std::string> framesFor(const std::vector<SEvent>& events)
{
	InputQueue q;
	std::string frame;
	for (const SEvent& e : events)
	{
		if (!q.mustWait(e))
		{
			q.handed(e);
			frame += name(e) + " ";
			continue;
		}
		SEvent overflow;
		EXPECT_FALSE(q.push(e, overflow));
	}
	std::vector<std::string> seen;
	for (int i = 0; i < 20 && !(q.empty() && i > 0 && frame.empty()); ++i)
	{
		SEvent e;
		while (q.next(e))
			frame += name(e) + " ";
		seen.push_back(frame);
		frame.clear();
		q.frameDone();
	}
	while (!seen.empty() && seen.back().empty())
		seen.pop_back();
	return seen;
}
} // namespace

TEST(InputQueue, EachButtonEventStartsAFrameAndWhatFollowsWaitsInOrder)
{
	struct Case
	{
		const char* what;
		std::vector<SEvent> events;
		std::vector<std::string> frames;
	};
	const Case cases[] = {
		{"moves alone go on at once", {mouse(EMIE_MOUSE_MOVED, 1), mouse(EMIE_MOUSE_MOVED, 2)},
			{"move1 move2 "}},
		{"a quick click: the move, the press and the release each in a frame",
			{mouse(EMIE_MOUSE_MOVED, 5), mouse(EMIE_LMOUSE_PRESSED_DOWN), mouse(EMIE_LMOUSE_LEFT_UP)},
			{"move5 ", "press ", "release "}},
		{"a move after the press waits for the frame after it",
			{mouse(EMIE_LMOUSE_PRESSED_DOWN), mouse(EMIE_MOUSE_MOVED, 7), mouse(EMIE_MOUSE_MOVED, 8),
				mouse(EMIE_LMOUSE_LEFT_UP)},
			{"press ", "move8 ", "release "}},
		{"a key after a click waits behind it",
			{mouse(EMIE_LMOUSE_PRESSED_DOWN), mouse(EMIE_LMOUSE_LEFT_UP), key(KEY_DELETE)},
			{"press ", "release ", "key "}},
		{"a key before a click goes at once; the click waits for a frame of its own",
			{key(KEY_LSHIFT), mouse(EMIE_LMOUSE_PRESSED_DOWN)}, {"key ", "press "}},
		{"two clicks keep their own moves",
			{mouse(EMIE_MOUSE_MOVED, 1), mouse(EMIE_LMOUSE_PRESSED_DOWN), mouse(EMIE_LMOUSE_LEFT_UP),
				mouse(EMIE_MOUSE_MOVED, 2), mouse(EMIE_LMOUSE_PRESSED_DOWN), mouse(EMIE_LMOUSE_LEFT_UP)},
			{"move1 ", "press ", "release ", "move2 ", "press ", "release "}},
	};
	for (const Case& c : cases)
		EXPECT_EQ(framesFor(c.events), c.frames) << c.what;
}

TEST(InputQueue, BeyondItsCapacityTheOldestWaitingEventGoesOnAtOnce)
{
	InputQueue q;
	q.handed(mouse(EMIE_LMOUSE_PRESSED_DOWN));
	SEvent overflow;
	// wheel steps do not merge the way moves do
	for (std::size_t i = 0; i < InputQueue::Capacity; ++i)
		ASSERT_FALSE(q.push(mouse(EMIE_MOUSE_WHEEL, static_cast<s32>(i)), overflow));
	ASSERT_TRUE(q.push(mouse(EMIE_MOUSE_WHEEL, -1), overflow));
	EXPECT_EQ(overflow.MouseInput.X, 0);
	q.frameDone();
	SEvent e;
	ASSERT_TRUE(q.next(e));
	EXPECT_EQ(e.MouseInput.X, 1);
}
