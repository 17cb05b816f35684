#include "gui/ToolBar.h"

#include "base/GuiIds.h"
#include "gui/PressedFrame.h"

using namespace irr;

namespace
{
struct ButtonSpec
{
	s32 id;
	const char* icon;
	const wchar_t* tooltip;
	//! left edge = gaps * g + offset; Quit is placed from the right edge instead
	s32 gaps, offset;
};

const ButtonSpec Buttons[ToolBar::ButtonCount] = {
	{GuiId::New, "new.png", L"New (ctrl+n)", 0, 5},
	{GuiId::Open, "open.png", L"Open (ctrl+o)", 0, 55},
	{GuiId::Save, "save.png", L"Save (ctrl+s)", 0, 105},
	{GuiId::Export, "save_as.png", L"Export (ctrl+shift+s)", 0, 155},
	{GuiId::Undo, "undo.png", L"Undo (ctrl+z)", 1, 205},
	{GuiId::Redo, "redo.png", L"Redo (ctrl+y)", 1, 255},
	{GuiId::Select, "select.png", L"Select (shift+a)", 2, 305},
	{GuiId::Move, "move.png", L"Move (shift+g)", 2, 355},
	{GuiId::Rotate, "rotate.png", L"Rotate (shift+r)", 2, 405},
	{GuiId::Scale, "scale.png", L"Scale (shift+s)", 2, 455},
	{GuiId::Delete, "delete.png", L"Delete (del)", 2, 505},
	{GuiId::CameraMode, "cam1.png", L"Toggle camera mode (c)", 3, 555},
	{GuiId::RestoreCamera, "cam2.png", L"Restore camera state (NUM1)", 3, 605},
	{GuiId::SelectDriveLine, "spline.png", L"Select DriveLine (r)", 4, 655},
	{GuiId::HideTerrain, "ht.png", L"Hide terrain (t)", 4, 705},
	{GuiId::Music, "music.png", L"Music", 4, 755},
	{GuiId::TryTrack, "try.png", L"Try your track", 5, 805},
	{GuiId::Quit, "exit.png", L"Quit (esc)", 0, -50},
};

//! the buttons of tools and switches, which show whether they are on
bool canBePressed(s32 id)
{
	switch (id)
	{
	case GuiId::Select:
	case GuiId::Move:
	case GuiId::Rotate:
	case GuiId::Scale:
	case GuiId::CameraMode:
	case GuiId::SelectDriveLine:
	case GuiId::HideTerrain: return true;
	default: return false;
	}
}

const u32 MusicIndex = 15;
const u32 UndoIndex = 4, RedoIndex = 5;

//! The icon as a button out of use shows it: the engine draws a disabled button's
//! picture unchanged, so the copy carries the look itself, without colour and
//! faded into the bar. Null when the file can't be read.
video::ITexture* greyedIcon(video::IVideoDriver* driver, const io::path& file)
{
	video::IImage* icon = driver->createImageFromFile(file);
	if (!icon)
		return nullptr;
	const core::dimension2du size = icon->getDimension();
	video::IImage* greyed = driver->createImage(video::ECF_A8R8G8B8, size);
	for (u32 y = 0; y < size.Height; ++y)
		for (u32 x = 0; x < size.Width; ++x)
		{
			const video::SColor c = icon->getPixel(x, y);
			// lifted towards the bar's light grey and half transparent over it
			const u32 grey = 120 + static_cast<u32>(c.getLuminance()) * 90 / 255;
			greyed->setPixel(x, y, video::SColor(c.getAlpha() / 2, grey, grey, grey));
		}
	video::ITexture* texture = driver->addTexture(file + "#greyed", greyed);
	greyed->drop();
	icon->drop();
	return texture;
}
} // namespace

ToolBar::ToolBar(gui::IGUIEnvironment* gui, const io::path& iconDir, u32 windowWidth)
{
	bar = gui->addToolBar(nullptr, GuiId::NoId);
	bar->setMinSize(core::dimension2du(1, 50));
	video::IVideoDriver* driver = gui->getVideoDriver();
	for (u32 i = 0; i < ButtonCount; ++i)
	{
		const ButtonSpec& spec = Buttons[i];
		video::ITexture* icon = driver->getTexture(iconDir + spec.icon);
		gui::IGUIButton* button = bar->addButton(spec.id, nullptr, spec.tooltip, icon, nullptr, false, true);
		button->setMaxSize(core::dimension2du(40, 40));
		button->setMinSize(core::dimension2du(40, 40));
		buttons[i] = button;
		if (canBePressed(spec.id))
			frames[i] = PressedFrame::attach(gui, button, driver->getTexture(iconDir + "frame.png"));
		if ((i == UndoIndex || i == RedoIndex) && icon)
		{
			icons[i] = icon;
			greyedIcons[i] = greyedIcon(driver, iconDir + spec.icon);
		}
	}
	// under the Music button, over the top of the 3D view: the tool bar has no room
	// beside the button for a file name
	musicLabel = gui->addStaticText(L"", core::recti(0, 0, 1, 1), false, false, nullptr, GuiId::NoId, true);
	musicLabel->setTextAlignment(gui::EGUIA_CENTER, gui::EGUIA_CENTER);
	musicLabel->setBackgroundColor(video::SColor(190, 255, 255, 255));
	musicLabel->setVisible(false);
	reallocate(windowWidth);
	showHistory(false, false);
}

void ToolBar::showPressed(s32 id, bool pressed)
{
	for (u32 i = 0; i < ButtonCount; ++i)
		if (Buttons[i].id == id && frames[i])
			frames[i]->show(pressed);
}

void ToolBar::showHistory(bool canUndo, bool canRedo)
{
	showEnabled(UndoIndex, canUndo);
	showEnabled(RedoIndex, canRedo);
}

void ToolBar::showEnabled(u32 index, bool enabled)
{
	gui::IGUIButton* button = buttons[index];
	button->setEnabled(enabled);
	if (!greyedIcons[index])
		return;
	video::ITexture* shown = enabled ? icons[index] : greyedIcons[index];
	button->setImage(shown);
	button->setPressedImage(shown);
}

void ToolBar::setMusicName(const core::stringw& name)
{
	if (name == musicLabel->getText() && musicLabel->isVisible() == !name.empty())
		return;
	musicLabel->setText(name.c_str());
	musicLabel->setVisible(!name.empty());
	buttons[MusicIndex]->setToolTipText(name.empty() ? L"Music" : (core::stringw(L"Music: ") + name).c_str());
	placeMusicLabel();
}

void ToolBar::placeMusicLabel()
{
	gui::IGUIFont* font = musicLabel->getActiveFont();
	const core::dimension2du text = font ? font->getDimension(musicLabel->getText()) : core::dimension2du(80, 14);
	const core::recti button = buttons[MusicIndex]->getRelativePosition();
	const s32 width = static_cast<s32>(text.Width) + 10, height = static_cast<s32>(text.Height) + 4;
	// it ends under the button's right edge and reaches back under the buttons
	// before it: the tool box stands right of the button
	const s32 right = core::max_(button.LowerRightCorner.X + 2, width);
	musicLabel->setRelativePosition(core::recti(right - width, 51, right, 51 + height));
}

s32 ToolBar::groupGap(u32 width)
{
	// below 900 pixels the groups simply close up
	const s32 spare = static_cast<s32>(width) - 900;
	return spare <= 0 ? 0 : core::min_(spare / 6, 50);
}

void ToolBar::reallocate(u32 width)
{
	if (width < 900)
	{
		reallocateNarrow(width);
		return;
	}
	const s32 g = groupGap(width);
	for (u32 i = 0; i < ButtonCount; ++i)
	{
		const ButtonSpec& spec = Buttons[i];
		const s32 x = spec.offset < 0 ? static_cast<s32>(width) + spec.offset : spec.gaps * g + spec.offset;
		place(buttons[i], x, 40);
	}
	placeMusicLabel();
}

//! Below 900 pixels the groups' spacing no longer fits: the buttons stand evenly
//! across the window, shrinking when even 50 pixels a button is too much, so that
//! none leaves the window or covers another (Quit stays last, at the right).
void ToolBar::reallocateNarrow(u32 width)
{
	const s32 step = core::max_(static_cast<s32>(width) - 10, 0) / static_cast<s32>(ButtonCount);
	const s32 size = core::clamp(step - 4, 8, 40);
	for (u32 i = 0; i + 1 < ButtonCount; ++i)
		place(buttons[i], 5 + static_cast<s32>(i) * core::min_(step, 50), size);
	place(buttons[ButtonCount - 1], static_cast<s32>(width) - 5 - size, size);
	placeMusicLabel();
}

void ToolBar::place(gui::IGUIButton* button, s32 x, s32 size)
{
	const core::dimension2du square(static_cast<u32>(size), static_cast<u32>(size));
	button->setMinSize(core::dimension2du(0, 0));
	button->setMaxSize(square);
	button->setMinSize(square);
	// a button smaller than its icon shows the whole icon, scaled down
	button->setScaleImage(size < 40);
	const s32 top = 25 - size / 2;
	button->setRelativePosition(core::recti(x, top, x + size, top + size));
}
