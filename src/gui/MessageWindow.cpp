#include "gui/MessageWindow.h"

#include "base/GuiIds.h"
#include "track/ExportText.h"

#include <cstdio>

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
	shown = message;
	cancelButton->setVisible(withCancel);
	const s32 wider = fitToText();
	const core::vector2di shift(wider / 2, text->getRelativePosition().LowerRightCorner.Y - TextBottom);
	const core::recti& place = withCancel ? okPlaceWithCancel : okPlaceAlone;
	const core::recti now = okButton->getRelativePosition();
	okButton->setRelativePosition(core::recti(place.UpperLeftCorner + shift, now.getSize()));
	const core::recti cancel = cancelButton->getRelativePosition();
	cancelButton->setRelativePosition(core::recti(core::vector2di(148, place.UpperLeftCorner.Y) + shift, cancel.getSize()));
	const std::string line = outputLine(message);
	std::fwrite(line.data(), 1, line.size(), stdout);
	std::fputc('\n', stdout);
	std::fflush(stdout);
}

// Trailing line breaks are dropped first so that the line does not end in a separator: "a\r\nb\n"
// becomes "a | b". Going byte by byte is sound because UTF-8 never uses these two values inside a
// longer character.
std::string MessageWindow::outputLine(const core::stringw& message)
{
	std::string text = ExportText::utf8(message);
	while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
		text.pop_back();
	std::string line;
	for (char c : text)
		if (c == '\n')
			line += " | ";
		else if (c != '\r')
			line += c;
	return line;
}

//! The engine wraps only at spaces: a word wider than the box (a path) would stand
//! on one line, centred and cut at both ends. Such a word is broken after a '/'
//! where it can be, anywhere else where it must.
core::stringw MessageWindow::broken(const core::stringw& message, gui::IGUIFont* font, s32 width)
{
	if (!font || width <= 0)
		return message;
	core::stringw out, word;
	auto flush = [&] {
		core::stringw line;
		s32 lastSlash = -1;
		for (u32 i = 0; i < word.size(); ++i)
		{
			const wchar_t c[2] = {word[i], 0};
			core::stringw longer = line + c;
			if (!line.empty() && static_cast<s32>(font->getDimension(longer.c_str()).Width) > width)
			{
				// back to just after the last slash, when the line holds one
				const s32 cut = lastSlash >= 0 ? lastSlash + 1 : static_cast<s32>(line.size());
				out += line.subString(0, static_cast<u32>(cut));
				out += L"\n";
				line = line.subString(static_cast<u32>(cut), line.size() - static_cast<u32>(cut));
				lastSlash = line.findLast(L'/');
				longer = line + c;
			}
			line = longer;
			if (c[0] == L'/')
				lastSlash = static_cast<s32>(line.size()) - 1;
		}
		out += line;
		word = L"";
	};
	for (u32 i = 0; i < message.size(); ++i)
	{
		const wchar_t c = message[i];
		if (c == L' ' || c == L'\n' || c == L'\r' || c == L'\t')
		{
			flush();
			const wchar_t space[2] = {c, 0};
			out += space;
		}
		else
			word.append(c);
	}
	flush();
	return out;
}

//! A report can run to several lines (an export's findings): the window grows
//! downwards with its text and stays centred on the screen. A text too long for
//! the screen widens the window instead, and what still does not fit is cut off,
//! so that "Ok" always stays on the screen.
s32 MessageWindow::fitToText()
{
	const core::dimension2du screen = device->getVideoDriver()->getScreenSize();
	const s32 room = core::max_(BaseHeight, static_cast<s32>(screen.Height) - 2 * ScreenMargin);
	const s32 widest = core::max_(BaseWidth, static_cast<s32>(screen.Width) - 2 * ScreenMargin);
	s32 width = BaseWidth;
	core::recti area;
	for (;;)
	{
		area = core::recti(10, 20, width - 10, TextBottom);
		text->setRelativePosition(area);
		text->setText(broken(shown, text->getActiveFont(), area.getWidth() - 4).c_str());
		const s32 needed = text->getTextHeight() + 8;
		if (needed > area.getHeight())
			area.LowerRightCorner.Y = area.UpperLeftCorner.Y + needed;
		if (BaseHeight + (area.LowerRightCorner.Y - TextBottom) <= room || width == widest)
			break;
		width = core::min_(widest, width + BaseWidth);
	}
	area.LowerRightCorner.Y = core::min_(area.LowerRightCorner.Y, TextBottom + room - BaseHeight);
	text->setRelativePosition(area);

	const s32 height = BaseHeight + (area.LowerRightCorner.Y - TextBottom);
	const s32 left = static_cast<s32>(screen.Width / 2.f - width / 2.f);
	const s32 top = core::max_(0, static_cast<s32>(screen.Height / 2.f - height / 2.f));
	window->setMinSize(core::dimension2du(0, 0));
	window->setRelativePosition(core::recti(left, top, left + width, top + height));
	return width - BaseWidth;
}

void MessageWindow::ask(const core::stringw& question, std::function<void(bool)> answer)
{
	// show() clears the pending answer, so the new one may only be stored after it.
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
	// Empties the member before the call: an answer that asks another question stores a new
	// callback there, which must not be overwritten or run twice.
	answer.swap(pendingAnswer);
	if (answer)
		answer(ok);
}
