/*
 * Builds a tool box page from fixed blocks in one window: item buttons, terrain pictures, the
 * track check and scattering. The constructor places them from top to bottom, and the buttons are
 * told apart by their GuiId, as clicks are not handled here. Two parts are brought up to date by
 * calls: showActive() marks the item being placed, and showSpacing() copies the bar's position
 * into the text above it.
 */
#include "gui/ExtraPanel.h"

#include "base/GuiIds.h"
#include "gui/PressedFrame.h"
#include "gui/ToolBox.h"
#include "track/ScatterPlan.h"

using namespace irr;

namespace
{
// The order has to match the IDs counted up from GuiId::Banana, since button i takes icon i and ID
// Banana + i.
const char* const Icons[4] = {"banana.png", "gift.png", "snitro.png", "bnitro.png"};
} // namespace

ExtraPanel::ExtraPanel(gui::IGUIWindow* window, const PanelServices& services) : window(window)
{
	// below the tab buttons
	ToolBox::place(window, core::position2di(0, ToolBox::TabHeight));
	gui::IGUIEnvironment* env = services.gui;
	env->addStaticText(L"Items:", core::recti(10, 10, 200, 30), false, false, window, GuiId::NoId, false);
	for (s32 i = 0; i < 4; ++i)
	{
		// Gives lefts of 10, 70, 130 and 190; the last button ends at 240, the right edge that the
		// wide buttons below share.
		const s32 left = 10 + 60 * i;
		buttons[i] = env->addButton(core::recti(left, 50, left + 50, 100), window, GuiId::Banana + i);
		buttons[i]->setImage(env->getVideoDriver()->getTexture(services.iconDir + Icons[i]));
		buttons[i]->setUseAlphaChannel(true);
		frames[i] = PressedFrame::attach(env, buttons[i], env->getVideoDriver()->getTexture(services.iconDir + "frame.png"));
	}
	// The blocks sit at fixed heights: terrain ends at 290, track runs from 310 to 365 and scatter
	// from 390 to 495, so a taller block means shifting those below it.
	addTerrainBlock(env);
	addTrackBlock(env);
	addScatterBlock(env);
}

void ExtraPanel::addTerrainBlock(gui::IGUIEnvironment* env)
{
	env->addStaticText(L"Terrain:", core::recti(10, 130, 200, 150), false, false, window, GuiId::NoId, false);
	env->addButton(core::recti(10, 160, 240, 185), window, GuiId::ImportHeights, L"Import heights",
		L"Heights from a grey PNG: black at the terrain panel's Min, white at its Max");
	env->addButton(core::recti(10, 195, 240, 220), window, GuiId::ExportHeights, L"Export heights",
		L"The heights as a 16-bit grey PNG in editor/maps");
	env->addButton(core::recti(10, 230, 240, 255), window, GuiId::ImportPaint, L"Import paint",
		L"The ground types from an RGBA PNG");
	env->addButton(core::recti(10, 265, 240, 290), window, GuiId::ExportPaint, L"Export paint",
		L"The ground types as an RGBA PNG in editor/maps");
}

void ExtraPanel::showActive(s32 placing)
{
	// The same pass hides the frame shown before; -1 matches no index and so clears the whole row.
	for (s32 i = 0; i < 4; ++i)
		frames[i]->show(i == placing);
}

//! "Track:" and the track check, which the editor routes.
void ExtraPanel::addTrackBlock(gui::IGUIEnvironment* env)
{
	env->addStaticText(L"Track:", core::recti(10, 310, 200, 330), false, false, window, GuiId::NoId, false);
	checkTrackButton = env->addButton(core::recti(10, 340, 240, 365), window, GuiId::CheckTrack, L"Check track",
		L"Whether the game can race this track");
}

void ExtraPanel::reallocate(u32, u32 height)
{
	window->setMinSize(ToolBox::panelSize(height));
}

void ExtraPanel::addScatterBlock(gui::IGUIEnvironment* env)
{
	env->addStaticText(L"Scatter:", core::recti(10, 390, 200, 410), false, false, window, GuiId::NoId, false);
	spacingText = env->addStaticText(L"", core::recti(200, 390, 240, 410), false, false, window, GuiId::NoId, false);
	spacingBar = env->addScrollBar(true, core::recti(10, 420, 240, 430), window, GuiId::ScatterSpacing);
	// The range is set before the position because the bar clamps its position to it. The bar
	// holds whole numbers, hence the casts.
	spacingBar->setMin(static_cast<s32>(ScatterPlan::MinSpacing));
	spacingBar->setMax(static_cast<s32>(ScatterPlan::MaxSpacing));
	spacingBar->setPos(static_cast<s32>(ScatterPlan::DefaultSpacing));
	spacingBar->setSmallStep(1);
	spacingBar->setLargeStep(5);
	spacingBar->setToolTipText(L"spacing");
	bothSidesBox =
		env->addCheckBox(true, core::recti(10, 440, 240, 460), window, GuiId::ScatterBothSides, L"Both sides");
	scatterButton = env->addButton(core::recti(10, 470, 240, 495), window, GuiId::ScatterAlongRoad,
		L"Scatter along road", L"Copies of the object chosen last on the Objects panel beside the active road");
	// The text was created empty, so the default spacing has to be written once here.
	showSpacing();
}

f32 ExtraPanel::scatterSpacing() const
{
	return static_cast<f32>(spacingBar->getPos());
}

bool ExtraPanel::scatterBothSides() const
{
	return bothSidesBox->isChecked();
}

void ExtraPanel::showSpacing()
{
	core::stringw text;
	// Adding a number appends its decimal digits, so position 12 reads "12 m".
	text += spacingBar->getPos();
	text += L" m";
	spacingText->setText(text.c_str());
}
