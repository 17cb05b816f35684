/*
 * Builds the form for a new track and hands out its contents through getters. The widgets
 * themselves hold the values, so hiding and showing the dialog loses nothing. The size is carried
 * as the item data of the combo box, apart from the label the user sees.
 */
#include "gui/NewTrackDialog.h"

#include "base/GuiIds.h"

using namespace irr;

NewTrackDialog::NewTrackDialog(gui::IGUIEnvironment* gui, const core::dimension2du& screenSize)
{
	const f32 halfW = screenSize.Width / 2.f, halfH = screenSize.Height / 2.f;
	// Nothing in the constructor hides the window, so it is visible until hide() is called.
	window = gui->addWindow(core::recti(static_cast<s32>(halfW - 150), static_cast<s32>(halfH - 100),
		static_cast<s32>(halfW + 150), static_cast<s32>(halfH + 130)), false, L"New Track", nullptr, GuiId::NoId);
	gui->addStaticText(L"Track name:", core::recti(10, 30, 130, 50), false, false, window);
	gui->addStaticText(L"Designer:", core::recti(10, 60, 130, 80), false, false, window);
	gui->addStaticText(L"File name:", core::recti(10, 90, 130, 110), false, false, window);
	gui->addStaticText(L"Size:", core::recti(10, 120, 130, 140), false, false, window);
	trackNameBox = gui->addEditBox(L"RenameMePls!", core::recti(150, 30, 280, 50), true, window);
	designerBox = gui->addEditBox(L"TheGreatQuib", core::recti(150, 60, 280, 80), true, window);
	fileNameBox = gui->addEditBox(L"file_name", core::recti(150, 90, 280, 110), true, window);
	sizeBox = gui->addComboBox(core::recti(150, 120, 280, 140), window);
	sizeBox->addItem(L"Small", 50);
	sizeBox->addItem(L"Medium", 125);
	sizeBox->addItem(L"Large", 250);
	sizeBox->addItem(L"Extra Large", 350);
	sizeBox->setSelected(0);
	gravityCheck = gui->addCheckBox(false, core::recti(80, 160, 220, 180), window, GuiId::NoId, L"  Gravity Roads");
	gui->addButton(core::recti(180, 195, 250, 215), window, GuiId::CreateTrack, L"Create", L"Create");
	gui->addButton(core::recti(40, 195, 110, 215), window, GuiId::CancelNewTrack, L"Cancel", L"Cancel");
	window->setDrawTitlebar(false);
	// Irrlicht's close button removes a window from its parent, which would leave the pointers
	// kept here dangling.
	window->getCloseButton()->setVisible(false);
}

// With nothing selected the combo box reports -1, and the size falls back to that of "Small".
u32 NewTrackDialog::getSize() const
{
	const s32 selected = sizeBox->getSelected();
	return selected < 0 ? 50u : sizeBox->getItemData(static_cast<u32>(selected));
}

void NewTrackDialog::reallocate(u32 width, u32 height)
{
	const core::recti now = window->getRelativePosition();
	// Uses the constructor's offsets of 150 and 100, so they have to change together. At 1024 by
	// 768 the corner goes to (362, 284), and the window keeps its size.
	const s32 left = static_cast<s32>(width / 2) - 150, top = static_cast<s32>(height / 2) - 100;
	window->setRelativePosition(core::recti(left, top, left + now.getWidth(), top + now.getHeight()));
}
