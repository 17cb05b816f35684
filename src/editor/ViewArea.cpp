#include "editor/ViewArea.h"

using namespace irr;

bool ViewArea::contains(s32 x, s32 y) const
{
	if (y < 50 || x <= 15 || x > W - 250 || y >= H - 15)
		return false;
	// the texture selector's window covers the band left of the tool box
	return !(SelectorVisible && x > W - 500);
}

core::position2di ViewArea::wrap(s32 x, s32 y) const
{
	s32 ny = y;
	if (y < 50)
		ny = H - y;
	else if (y >= H - 15)
		ny = 55;
	s32 nx = x;
	if (x <= 15)
		nx = W - 250;
	else if (x >= W - 250)
		nx = 20;
	return core::position2di(nx, ny);
}
