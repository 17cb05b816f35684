#include "gui/ExtraPanel.h"

#include "base/GuiIds.h"
#include "gui/PressedFrame.h"
#include "gui/ToolBox.h"

using namespace irr;

namespace
{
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
		const s32 left = 10 + 60 * i;
		buttons[i] = env->addButton(core::recti(left, 50, left + 50, 100), window, GuiId::Banana + i);
		buttons[i]->setImage(env->getVideoDriver()->getTexture(services.iconDir + Icons[i]));
		buttons[i]->setUseAlphaChannel(true);
		frames[i] = PressedFrame::attach(env, buttons[i], env->getVideoDriver()->getTexture(services.iconDir + "frame.png"));
	}
}

void ExtraPanel::showActive(s32 placing)
{
	for (s32 i = 0; i < 4; ++i)
		frames[i]->show(i == placing);
}

void ExtraPanel::reallocate(u32, u32 height)
{
	window->setMinSize(ToolBox::panelSize(height));
}
