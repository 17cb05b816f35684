#include "gui/MessageWindow.h"

#include "base/GuiIds.h"

using namespace irr;

MessageWindow::MessageWindow(IrrlichtDevice* device, const core::dimension2du& screenSize)
	: device(device)
{
	gui::IGUIEnvironment* gui = device->getGUIEnvironment();
	const f32 halfW = screenSize.Width / 2.f;
	const f32 halfH = screenSize.Height / 2.f;
	const core::recti place(static_cast<s32>(halfW - 130), static_cast<s32>(halfH - 75),
		static_cast<s32>(halfW + 130), static_cast<s32>(halfH + 75));
	window = gui->addWindow(place, false, L"", nullptr, GuiId::NoId);
	window->setDrawTitlebar(false);
	window->getCloseButton()->setVisible(false);
	okButton = gui->addButton(core::recti(48, 110, 102, 130), window, GuiId::MessageOk, L"Ok");
	cancelButton = gui->addButton(core::recti(148, 110, 202, 130), window, GuiId::MessageCancel, L"Cancel");
	text = gui->addStaticText(L"", core::recti(10, 20, 250, 100), false, true, window);
	text->setTextAlignment(gui::EGUIA_CENTER, gui::EGUIA_CENTER);
	window->setVisible(false);
}

void MessageWindow::show(const core::stringw& message, bool withCancel, bool quitOnOk)
{
	gui::IGUIEnvironment* gui = device->getGUIEnvironment();
	gui->setFocus(window);
	window->setVisible(true);
	// the window is not modal: keep it above the panels built after it
	gui->getRootGUIElement()->bringToFront(window);
	this->quitOnOk = quitOnOk;
	text->setText(message.c_str());
	cancelButton->setVisible(withCancel);
	const core::recti& place = withCancel ? okPlaceWithCancel : okPlaceAlone;
	const core::recti now = okButton->getRelativePosition();
	okButton->setRelativePosition(core::recti(place.UpperLeftCorner, now.getSize()));
}

void MessageWindow::buttonClicked(bool ok)
{
	if (ok && quitOnOk)
	{
		device->closeDevice();
		return;
	}
	window->setVisible(false);
}
