#ifndef VTE_GUI_MESSAGEWINDOW_H
#define VTE_GUI_MESSAGEWINDOW_H

#include <irrlicht.h>

#include <functional>
#include <string>

//! A small centred window with a text, "Ok" and an optional "Cancel": the quit
//! question and the reports of loading, saving and exporting. Every text shown is
//! also written on standard output, one line each, for scripts and terminals.
class MessageWindow
{
public:
	//! The window is built hidden, centred on a screen of the given size; "Ok" on
	//! the quit question closes `device`.
	MessageWindow(irr::IrrlichtDevice* device, const irr::core::dimension2du& screenSize);

	void show(const irr::core::stringw& message, bool withCancel = false, bool quitOnOk = false);
	//! The message as one line of standard output: UTF-8, its line breaks as " | ".
	static std::string outputLine(const irr::core::stringw& message);
	//! Shows a question with "Ok" and "Cancel"; the answer goes to `answer` once
	//! the window is hidden (so that the answer may show another message).
	void ask(const irr::core::stringw& question, std::function<void(bool ok)> answer);
	//! "Ok" (true) or "Cancel" (false) was clicked.
	void buttonClicked(bool ok);

	bool isVisible() const { return window->isVisible(); }
	//! The message as given; the window may show it broken into more lines.
	irr::core::stringw getText() const { return shown; }
	//! The text as the window shows it.
	irr::core::stringw getShownText() const { return text->getText(); }
	//! The message with every word wider than `width` pixels broken into lines that
	//! fit, after a '/' where one falls in the line.
	static irr::core::stringw broken(const irr::core::stringw& message, irr::gui::IGUIFont* font, irr::s32 width);
	irr::gui::IGUIWindow* getWindow() const { return window; }

private:
	irr::IrrlichtDevice* device;
	irr::gui::IGUIWindow* window;
	irr::gui::IGUIButton* okButton;
	irr::gui::IGUIButton* cancelButton;
	irr::gui::IGUIStaticText* text;
	const irr::core::recti okPlaceWithCancel{48, 110, 102, 130};
	const irr::core::recti okPlaceAlone{105, 110, 155, 130};
	bool quitOnOk = false;
	irr::core::stringw shown;
	std::function<void(bool)> pendingAnswer;
	// the text's box and the window's size when the text fits in four lines
	static constexpr irr::s32 TextBottom = 100;
	static constexpr irr::s32 BaseHeight = 150;
	static constexpr irr::s32 BaseWidth = 260;
	//! what the window leaves free above and below it at the most
	static constexpr irr::s32 ScreenMargin = 10;

	//! Sizes the window to its text within the screen; returns how far the window
	//! grew beyond its usual width.
	irr::s32 fitToText();
};

#endif
