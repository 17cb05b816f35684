#include "editor/InputQueue.h"

using namespace irr;

namespace
{
bool isMove(const SEvent& event)
{
	return event.EventType == EET_MOUSE_INPUT_EVENT && event.MouseInput.Event == EMIE_MOUSE_MOVED;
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
	return !waiting.empty() || buttonThisFrame || (handedThisFrame && isButton(event));
}

bool InputQueue::push(const Waiting& entry, Waiting& overflow)
{
	if (isMove(entry.event) && !waiting.empty() && isMove(waiting.back().event)
		&& waiting.back().whole == entry.whole)
	{
		waiting.back().event = entry.event;
		return false;
	}
	waiting.push_back(entry);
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
	if (isButton(event))
		buttonThisFrame = true;
}

bool InputQueue::next(Waiting& entry)
{
	if (waiting.empty() || buttonThisFrame || (handedThisFrame && isButton(waiting.front().event)))
		return false;
	entry = takeFront();
	handed(entry.event);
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
