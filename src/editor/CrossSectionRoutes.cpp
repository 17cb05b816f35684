#include "editor/CrossSectionRoutes.h"

#include "base/GuiIds.h"
#include "gui/CrossSectionButtons.h"
#include "roads/CrossSectionEditor.h"
#include "viewport/Viewport.h"

using namespace irr;

bool CrossSectionRoutes::buttonClicked(s32 id)
{
	if (id < GuiId::GridCycle || id > GuiId::CrossSectionCancel)
		return false;
	// the buttons show only while the editor is open; a click that arrives after it
	// closed must not open it again
	if (!editor || !view || !view->isCrossSectionOpen())
		return true;
	switch (id)
	{
	case GuiId::AddFourPoints:
	case GuiId::RemoveFourPoints:
		// the spheres are replaced: a selection would hold the old ones
		view->deselect();
		editor->buttonClicked(id);
		break;
	case GuiId::CrossSectionSave: view->toggleCrossSection(true); break;
	case GuiId::CrossSectionCancel: view->toggleCrossSection(false); break;
	default: editor->buttonClicked(id); break;
	}
	return true;
}

bool CrossSectionRoutes::pressOnButton(const SEvent::SMouseInput& event) const
{
	// a press on a button is the button's alone: seen by the 3D view too, it would
	// also pick in the scene, or confirm a move; releases and moves still count, so
	// that no button stays held
	const bool press = event.Event == EMIE_LMOUSE_PRESSED_DOWN || event.Event == EMIE_RMOUSE_PRESSED_DOWN
		|| event.Event == EMIE_MMOUSE_PRESSED_DOWN;
	return press && buttons && buttons->hasButtonAt(event.X, event.Y);
}
