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
	// a new message replaces a question that was never answered
	pendingAnswer = nullptr;
	text->setText(message.c_str());
	cancelButton->setVisible(withCancel);
	fitToText();
	const s32 shift = text->getRelativePosition().LowerRightCorner.Y - TextBottom;
	const core::recti& place = withCancel ? okPlaceWithCancel : okPlaceAlone;
	const core::recti now = okButton->getRelativePosition();
	okButton->setRelativePosition(core::recti(place.UpperLeftCorner + core::vector2di(0, shift), now.getSize()));
	const core::recti cancel = cancelButton->getRelativePosition();
	cancelButton->setRelativePosition(core::recti(core::vector2di(cancel.UpperLeftCorner.X, place.UpperLeftCorner.Y + shift),
		cancel.getSize()));
}

//! A report can run to several lines (an export's warnings): the window grows
//! downwards with its text, keeps its width, and stays centred on the screen.
void MessageWindow::fitToText()
{
	core::recti area(10, 20, 250, TextBottom);
	text->setRelativePosition(area);
	const s32 needed = text->getTextHeight() + 8;
	if (needed > area.getHeight())
		area.LowerRightCorner.Y = area.UpperLeftCorner.Y + needed;
	text->setRelativePosition(area);

	const s32 height = BaseHeight + (area.LowerRightCorner.Y - TextBottom);
	const core::dimension2du screen = device->getVideoDriver()->getScreenSize();
	const s32 left = static_cast<s32>(screen.Width / 2.f - 130);
	const s32 top = core::max_(0, static_cast<s32>(screen.Height / 2.f - height / 2.f));
	window->setMinSize(core::dimension2du(0, 0));
	window->setRelativePosition(core::recti(left, top, left + 260, top + height));
}

void MessageWindow::ask(const core::stringw& question, std::function<void(bool)> answer)
{
	show(question, true, false);
	pendingAnswer = std::move(answer);
}

void MessageWindow::buttonClicked(bool ok)
{
	if (ok && quitOnOk)
	{
		device->closeDevice();
		return;
	}
	window->setVisible(false);
	std::function<void(bool)> answer;
	answer.swap(pendingAnswer);
	if (answer)
		answer(ok);
}
