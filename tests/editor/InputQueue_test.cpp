/*
 * Feeds made-up mouse and key events through an InputQueue and checks which of them are handed out
 * together in a frame. framesFor plays both the device and the frame loop: it hands on or pushes
 * each event, then empties the queue with next and frameDone, and records one string per frame.
 * Two table tests compare these strings with the expected ones. The capacity test calls the queue
 * directly, since it needs to see what push gives back when the queue is full.
 */
#include "editor/InputQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace irr;

namespace
{
// x also serves as a tag: name() prints it for moves, and its sign tells a panel press from one in
// the view.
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

//! A press on a panel, told apart in these tests by its negative x.
SEvent onPanel(EMOUSE_INPUT_EVENT kind) { return mouse(kind, -1); }

// Moves carry their x, so a merge shows in which x survives. Presses and releases of keys both
// read "key": the key tests check how events are grouped, not which key it was.
std::string name(const InputQueue::Waiting& w)
{
	const SEvent& e = w.event;
	const std::string prefix = w.whole ? "whole:" : "";
	if (e.EventType == EET_KEY_INPUT_EVENT)
		return prefix + "key";
	switch (e.MouseInput.Event)
	{
	case EMIE_MOUSE_MOVED: return prefix + "move" + std::to_string(e.MouseInput.X);
	case EMIE_LMOUSE_PRESSED_DOWN: return prefix + (e.MouseInput.X < 0 ? "panelpress" : "press");
	case EMIE_LMOUSE_LEFT_UP: return prefix + "release";
	case EMIE_MOUSE_WHEEL: return prefix + "wheel";
	default: return prefix + "other";
	}
}

//! Delivers the events as the device does, then runs frames until nothing waits:
//! what each frame's handlers saw, one string per frame. A press on a panel goes to
//! the GUI alone; it waits whole when the view's events wait, as the editor has it.
std::vector<std::string> framesFor(const std::vector<SEvent>& events)
{
	InputQueue q;
	std::string frame;
	for (const SEvent& e : events)
	{
		const bool panel = e.MouseInput.X < 0 && InputQueue::isButton(e);
		InputQueue::Waiting overflow;
		// Once a whole event waits, everything after it is pushed whole too, so nothing overtakes
		// it. A panel press begins such a run when something already waits; otherwise it goes
		// straight on.
		if (q.holdsWhole() || (panel && !q.empty()))
		{
			EXPECT_FALSE(q.push({e, true}, overflow));
			continue;
		}
		// The queue isn't told of this press, so it starts no frame: the release after it lands in
		// the same one, as "panelpress release ".
		if (panel)
		{
			frame += name({e, false}) + " ";
			continue;
		}
		if (!q.mustWait(e))
		{
			// The queue has to hear of events that pass it by, because its next mustWait answer
			// depends on them: after a wheel turn, a move has to wait.
			q.handed(e);
			frame += name({e, false}) + " ";
			continue;
		}
		EXPECT_FALSE(q.push({e, false}, overflow));
	}
	std::vector<std::string> seen;
	// The first pass runs even with an empty queue, to record what went on at once during
	// delivery. Later passes run while something waits, and the limit of 20 ends the loop should
	// the queue never drain.
	for (int i = 0; i < 20 && !(q.empty() && i > 0 && frame.empty()); ++i)
	{
		InputQueue::Waiting w;
		// next gives out only what belongs to the current frame. After move5, a press and a
		// release, the first pass adds nothing to "move5 ", and the press comes after frameDone.
		while (q.next(w))
			frame += name(w) + " ";
		seen.push_back(frame);
		frame.clear();
		q.frameDone();
	}
	// Empty frames at the end say nothing. One in the middle stays and makes the comparison fail.
	while (!seen.empty() && seen.back().empty())
		seen.pop_back();
	EXPECT_FALSE(q.holdsWhole());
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
	// Only waiting moves merge, and the newest wins: 7 and 8 behind a press give "move8 ", while 1
	// and 2 with nothing before them both go on. In the wheel case move2 waits for the second
	// frame and takes the next wheel turn with it; 3 and 4 then merge in the third.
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
		{"a press on a panel with nothing waiting goes on at once",
			{onPanel(EMIE_LMOUSE_PRESSED_DOWN), mouse(EMIE_LMOUSE_LEFT_UP)}, {"panelpress release "}},
		{"a click on a panel after a quick click in the view waits whole behind it, and so does what follows",
			{mouse(EMIE_LMOUSE_PRESSED_DOWN), mouse(EMIE_LMOUSE_LEFT_UP), mouse(EMIE_MOUSE_MOVED, 3),
				onPanel(EMIE_LMOUSE_PRESSED_DOWN), mouse(EMIE_MOUSE_MOVED, 4), mouse(EMIE_MOUSE_MOVED, 5),
				mouse(EMIE_LMOUSE_LEFT_UP), key(KEY_DELETE)},
			{"press ", "release ", "move3 ", "whole:panelpress ", "whole:move5 ", "whole:release ", "whole:key "}},
		{"a move waiting for the view and a whole one don't merge",
			{mouse(EMIE_LMOUSE_PRESSED_DOWN), mouse(EMIE_MOUSE_MOVED, 1), onPanel(EMIE_LMOUSE_PRESSED_DOWN),
				mouse(EMIE_MOUSE_MOVED, 2)},
			{"press ", "move1 ", "whole:panelpress ", "whole:move2 "}},
		{"a move after a wheel turn waits for the next frame, and what follows it too",
			{mouse(EMIE_MOUSE_MOVED, 1), mouse(EMIE_MOUSE_WHEEL), mouse(EMIE_MOUSE_WHEEL), mouse(EMIE_MOUSE_MOVED, 2),
				mouse(EMIE_MOUSE_WHEEL), mouse(EMIE_MOUSE_MOVED, 3), mouse(EMIE_MOUSE_MOVED, 4)},
			{"move1 wheel wheel ", "move2 wheel ", "move4 "}},
	};
	for (const Case& c : cases)
		EXPECT_EQ(framesFor(c.events), c.frames) << c.what;
}

TEST(InputQueue, BeyondItsCapacityTheOldestWaitingEventGoesOnAtOnce)
{
	InputQueue q;
	// The press counts as handed on in this frame, so the events pushed below have to wait behind
	// it.
	q.handed(mouse(EMIE_LMOUSE_PRESSED_DOWN));
	InputQueue::Waiting overflow;
	// wheel steps do not merge the way moves do
	ASSERT_FALSE(q.push({mouse(EMIE_MOUSE_WHEEL, 0), true}, overflow));
	// With the whole event at x 0 this makes exactly Capacity waiting events, tagged 0 to Capacity
	// - 1. The push after the loop is the first one too many and gives back x 0 through overflow.
	for (std::size_t i = 1; i < InputQueue::Capacity; ++i)
		ASSERT_FALSE(q.push({mouse(EMIE_MOUSE_WHEEL, static_cast<s32>(i)), false}, overflow));
	ASSERT_TRUE(q.holdsWhole());
	ASSERT_TRUE(q.push({mouse(EMIE_MOUSE_WHEEL, -1), false}, overflow));
	EXPECT_EQ(overflow.event.MouseInput.X, 0);
	EXPECT_TRUE(overflow.whole);
	EXPECT_FALSE(q.holdsWhole()) << "the only whole event has left";
	// Ends the frame of the press handed on at the start; the oldest event left is then x 1.
	q.frameDone();
	InputQueue::Waiting w;
	ASSERT_TRUE(q.next(w));
	EXPECT_EQ(w.event.MouseInput.X, 1);
}

TEST(InputQueue, AHeldKeysPressAndReleaseEachStartAFrame)
{
	const auto up = [](EKEY_CODE code) {
		SEvent e = key(code);
		e.KeyInput.PressedDown = false;
		return e;
	};
	struct Case
	{
		const char* what;
		std::vector<SEvent> events;
		std::vector<std::string> frames;
	};
	// Frames are split for keys the camera polls, since a press and release within one frame would
	// never be seen as held. For the repeats of W, the first press has a frame to itself, and both
	// repeats then share the next one with move2.
	const Case cases[] = {
		{"a tap of End, which the camera polls, is seen held for a frame", {key(KEY_END), up(KEY_END)},
			{"key ", "key "}},
		{"W held, a move, W let go", {key(KEY_KEY_W), mouse(EMIE_MOUSE_MOVED, 1), up(KEY_KEY_W)},
			{"key ", "move1 ", "key "}},
		{"a held key's repeats start no frames, or they would pile up behind slow frames",
			{key(KEY_KEY_W), key(KEY_KEY_W), key(KEY_KEY_W), mouse(EMIE_MOUSE_MOVED, 2)}, {"key ", "key key move2 "}},
		{"keys that act on their press and modifiers go on together",
			{key(KEY_LCONTROL), key(KEY_KEY_Z), up(KEY_KEY_Z), up(KEY_LCONTROL), key(KEY_KEY_F), up(KEY_KEY_F)},
			{"key key key key key key "}},
		{"with Shift held S is a shortcut, not the camera's: it goes on with the rest",
			{key(KEY_LSHIFT), key(KEY_KEY_S), up(KEY_KEY_S), up(KEY_LSHIFT)}, {"key key key key "}},
		{"after Shift is let go, S is the camera's again",
			{key(KEY_LSHIFT), up(KEY_LSHIFT), key(KEY_KEY_S), up(KEY_KEY_S)}, {"key key ", "key ", "key "}},
	};
	for (const Case& c : cases)
		EXPECT_EQ(framesFor(c.events), c.frames) << c.what;
}
