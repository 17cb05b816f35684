/*
 * Turns events and the last draw time into the moment the next frame is due. noteEvent and drew
 * write the shared state, nextDue reads it, and shouldDraw and sleepMs both measure `now` against
 * its answer, so the sleep is 0 exactly when a frame is due.
 */
#include "editor/FramePacer.h"

using namespace irr;

bool FramePacer::noteEvent(const SEvent& event, u32 now)
{
	switch (event.EventType)
	{
	case EET_LOG_TEXT_EVENT:
	case EET_USER_EVENT:
		return false;
	case EET_KEY_INPUT_EVENT:
		// A set, so the repeated presses of a held key count once and a single release clears
		// them.
		if (event.KeyInput.PressedDown)
			held.insert(event.KeyInput.Key);
		else
			held.erase(event.KeyInput.Key);
		break;
	case EET_MOUSE_INPUT_EVENT:
		switch (event.MouseInput.Event)
		{
		case EMIE_LMOUSE_PRESSED_DOWN: held.insert(LeftButton); break;
		case EMIE_RMOUSE_PRESSED_DOWN: held.insert(RightButton); break;
		case EMIE_MMOUSE_PRESSED_DOWN: held.insert(MiddleButton); break;
		case EMIE_LMOUSE_LEFT_UP: held.erase(LeftButton); break;
		case EMIE_RMOUSE_LEFT_UP: held.erase(RightButton); break;
		case EMIE_MMOUSE_LEFT_UP: held.erase(MiddleButton); break;
		default: break;
		}
		break;
	default: break;
	}
	dirty = true;
	lastInput = now;
	inputSeen = true;
	return true;
}

u32 FramePacer::nextDue(bool busy, bool caret) const
{
	if (!drawnOnce)
		return 0;
	const u32 soonest = lastDraw + MinFrameMs;
	if (dirty || busy || anyHeld())
		return soonest;
	u32 due = lastDraw + KeepAliveMs;
	if (caret)
		due = core::min_(due, lastDraw + CaretFrameMs);
	// Input that came after the last draw has set `dirty` and returned above, so this difference
	// doesn't go below zero. A frame drawn 400 ms after the input gives 400 < 1500, and the next
	// is due 100 ms later.
	if (inputSeen && lastDraw - lastInput < SettleMs)
		due = core::min_(due, lastDraw + SettleFrameMs);
	return core::max_(due, soonest);
}

bool FramePacer::shouldDraw(u32 now, bool busy, bool caret) const
{
	// compared as a difference, so that the timer's wrap-around does no harm
	return static_cast<s32>(now - nextDue(busy, caret)) >= 0;
}

u32 FramePacer::sleepMs(u32 now, bool busy, bool caret) const
{
	const s32 left = static_cast<s32>(nextDue(busy, caret) - now);
	return left <= 0 ? 0 : static_cast<u32>(left);
}

void FramePacer::drew(u32 now)
{
	dirty = false;
	drawnOnce = true;
	lastDraw = now;
}
