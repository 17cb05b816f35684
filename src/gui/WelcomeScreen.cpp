/*
 * Lays out a fixed 300 by 275 window about the screen's centre and fills its list from the recent
 * names. The same names are kept in a parallel array, so a row's index finds the plain file name
 * whatever text the row shows.
 */
#include "gui/WelcomeScreen.h"

#include "base/GuiIds.h"

using namespace irr;

WelcomeScreen::WelcomeScreen(gui::IGUIEnvironment* gui, const core::dimension2du& screenSize,
	const core::list<core::stringc>& recent)
{
	const f32 halfW = screenSize.Width / 2.f, halfH = screenSize.Height / 2.f;
	window = gui->addWindow(core::recti(static_cast<s32>(halfW - 150), static_cast<s32>(halfH - 100),
		static_cast<s32>(halfW + 150), static_cast<s32>(halfH + 175)), false, L"New Track", nullptr, GuiId::NoId);
	gui->addStaticText(L"Welcome!", core::recti(110, 20, 190, 40), false, true, window, GuiId::NoId, false);
	recentList = gui->addListBox(core::recti(20, 50, 280, 180), window, GuiId::NoId, false);
	gui::IGUIButton* openSelected = gui->addButton(core::recti(70, 200, 230, 220), window, GuiId::OpenSelected,
		L"Open Selected");
	gui->addButton(core::recti(70, 240, 125, 265), window, GuiId::WelcomeOpen, L"Open");
	gui->addButton(core::recti(175, 240, 230, 265), window, GuiId::WelcomeNew, L"New");
	for (const core::stringc& name : recent)
	{
		recentList->addItem(core::stringw(name).c_str());
		names.push_back(name);
	}
	if (recentList->getItemCount() == 0)
		openSelected->setEnabled(false);
	window->setDrawTitlebar(false);
	window->getCloseButton()->setVisible(false);
}

core::stringc WelcomeScreen::getSelected() const
{
	const s32 selected = recentList->getSelected();
	// The list reports -1 when no row is selected.
	if (selected < 0)
		return core::stringc();
	return names[static_cast<u32>(selected)];
}

void WelcomeScreen::markRecovered(const core::stringc& name)
{
	// The row is rebuilt from the plain name, so marking twice adds no second mark; a name listed
	// twice is marked in both rows.
	for (u32 i = 0; i < names.size(); ++i)
		if (names[i] == name)
			recentList->setItem(i, (core::stringw(name) + recoveredMark()).c_str(), -1);
}
