/*
 * Holds back input so that a button or camera key change opens a frame of its own. An arriving
 * event is tested with mustWait and then goes through handed or push; next releases waiting
 * entries until it returns false, and frameDone clears the flags for the following frame. handed
 * and next set the same flags, so direct and queued events keep to one rule.
 */
#include "editor/InputQueue.h"

#include "base/KeyState.h"

using namespace irr;

namespace
{
bool isMove(const SEvent& event)
{
	return event.EventType == EET_MOUSE_INPUT_EVENT && event.MouseInput.Event == EMIE_MOUSE_MOVED;
}

bool isWheel(const SEvent& event)
{
	return event.EventType == EET_MOUSE_INPUT_EVENT && event.MouseInput.Event == EMIE_MOUSE_WHEEL;
}
} // namespace

bool InputQueue::isButton(const SEvent& event)
{
	if (event.EventType != EET_MOUSE_INPUT_EVENT)
		return false;
	switch (event.MouseInput.Event)
	{
	case EMIE_LMOUSE_PRESSED_DOWN:
	case EMIE_RMOUSE_PRESSED_DOWN:
	case EMIE_MMOUSE_PRESSED_DOWN:
	case EMIE_LMOUSE_LEFT_UP:
	case EMIE_RMOUSE_LEFT_UP:
	case EMIE_MMOUSE_LEFT_UP: return true;
	default: return false;
	}
}

bool InputQueue::mustWait(const SEvent& event) const
{
	// Anything already waiting makes a newcomer wait too, which is what keeps the order.
	return !waiting.empty() || buttonThisFrame || (handedThisFrame && startsFrame(event))
		|| (wheelThisFrame && isMove(event));
}

bool InputQueue::startsFrame(const SEvent& event) const
{
	if (event.EventType != EET_KEY_INPUT_EVENT)
		return isButton(event);
	// a camera key's press and release that came together would be over before
	// any frame saw the key held. With Shift or Control the letters are shortcuts,
	// which act on their press like every other key and need no frame of their own.
	const EKEY_CODE key = event.KeyInput.Key;
	// The range test also guards the index into `held`, which has KEY_KEY_CODES_COUNT bits.
	if (!KeyState::movesView(key) || key >= KEY_KEY_CODES_COUNT)
		return false;
	const bool modified = held[KEY_SHIFT] || held[KEY_LSHIFT] || held[KEY_CONTROL] || held[KEY_LCONTROL];
	// A release counts only when its press did: W pressed with Control starts no frame and isn't
	// noted as held, so letting it go starts none either.
	return event.KeyInput.PressedDown ? !held[key] && !modified : held[key];
}

void InputQueue::noteArrival(const SEvent& event)
{
	if (event.EventType != EET_KEY_INPUT_EVENT || event.KeyInput.Key >= KEY_KEY_CODES_COUNT)
		return;
	const EKEY_CODE key = event.KeyInput.Key;
	const bool modifier = key == KEY_SHIFT || key == KEY_LSHIFT || key == KEY_CONTROL || key == KEY_LCONTROL;
	// a camera key counts as held only from a press that started a frame
	if (modifier || !event.KeyInput.PressedDown)
		held[key] = event.KeyInput.PressedDown;
	else if (KeyState::movesView(key) && startsFrame(event))
		held[key] = true;
}

bool InputQueue::push(const Waiting& entry, Waiting& overflow)
{
	// Moves to x = 10, 20 and 30 leave one entry at 30. A whole and a view-only move stay apart,
	// since they are routed differently.
	if (isMove(entry.event) && !waiting.empty() && isMove(waiting.back().event)
		&& waiting.back().whole == entry.whole)
	{
		waiting.back().event = entry.event;
		return false;
	}
	waiting.push_back(entry);
	// Must come before noteArrival, which marks the key held and would make this press look like a
	// repeat. The answer is stored because `held` will have moved on to later events by the time
	// the entry leaves.
	waiting.back().startsFrame = startsFrame(entry.event);
	noteArrival(entry.event);
	if (entry.whole)
		++wholeWaiting;
	if (waiting.size() <= Capacity)
		return false;
	overflow = takeFront();
	return true;
}

void InputQueue::handed(const SEvent& event)
{
	handedThisFrame = true;
	if (startsFrame(event))
		buttonThisFrame = true;
	if (isWheel(event))
		wheelThisFrame = true;
	noteArrival(event);
}

bool InputQueue::next(Waiting& entry)
{
	// The same rules as mustWait, but with the answer stored at arrival instead of a fresh look at
	// `held`.
	if (waiting.empty() || buttonThisFrame || (handedThisFrame && waiting.front().startsFrame)
		|| (wheelThisFrame && isMove(waiting.front().event)))
		return false;
	entry = takeFront();
	handedThisFrame = true;
	if (entry.startsFrame)
		buttonThisFrame = true;
	if (isWheel(entry.event))
		wheelThisFrame = true;
	return true;
}

InputQueue::Waiting InputQueue::takeFront()
{
	Waiting entry = waiting.front();
	waiting.pop_front();
	if (entry.whole)
		--wholeWaiting;
	return entry;
}
