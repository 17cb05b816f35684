#include "gui/CrossSectionButtons.h"

#include "base/GuiIds.h"
#include "roads/CrossSectionEditor.h"

using namespace irr;

namespace
{
constexpr s32 ButtonSide = 50;
//! the row of buttons ends this far above the window's bottom edge
constexpr s32 BottomMargin = 50;
//! below this width the eight buttons no longer fit in one row
constexpr u32 OneRowWidth = 700;
//! the tool box's column along the right edge of the window
constexpr s32 ToolBoxWidth = 250;
//! the narrowest 3D view that still takes two rows of four buttons of useful size
constexpr s32 NarrowestView = 180;
constexpr u32 GridButton = 0;
constexpr u32 SymmetryButton = 5;

struct ButtonSpec
{
	s32 id;
	const char* icon;
	const wchar_t* tooltip;
};

const ButtonSpec Buttons[CrossSectionButtons::ButtonCount] = {
	{GuiId::GridCycle, "grid-on_align-off.png", L"Grid on alignment on"},
	{GuiId::GridDenser, "grid-plus.png", L"Increase grid density"},
	{GuiId::GridSparser, "grid-minus.png", L"Decrease grid density"},
	{GuiId::AddFourPoints, "points-plus.png", L"Add 4 points"},
	{GuiId::RemoveFourPoints, "points-minus.png", L"Remove 4 points"},
	{GuiId::Symmetry, "symm_off.png", L"Click to turn on symmetry"},
	{GuiId::CrossSectionSave, "qsave.png", L"Save and Leave"},
	{GuiId::CrossSectionCancel, "qcancel.png", L"Leave without save"},
};
} // namespace

CrossSectionButtons::CrossSectionButtons(gui::IGUIEnvironment* gui, const io::path& iconDir,
	CrossSectionEditor& editor)
	: gui(gui), driver(gui->getVideoDriver()), iconDir(iconDir), editor(editor)
{
	for (u32 k = 0; k < ButtonCount; ++k)
	{
		buttons[k] = gui->addButton(core::recti(0, 0, ButtonSide, ButtonSide), nullptr, Buttons[k].id);
		buttons[k]->setUseAlphaChannel(true);
		setIcon(k, Buttons[k].icon, Buttons[k].tooltip);
		buttons[k]->setVisible(false);
	}
	showState();
	editor.setOnChange([this] { showState(); });
}

CrossSectionButtons::~CrossSectionButtons()
{
	editor.setOnChange(nullptr);
}

void CrossSectionButtons::setIcon(u32 k, const char* icon, const wchar_t* tooltip)
{
	// a missing icon leaves the button bare but still usable
	buttons[k]->setImage(driver->getTexture(iconDir + icon));
	icons[k] = icon;
	buttons[k]->setToolTipText(tooltip);
}

void CrossSectionButtons::showState()
{
	// the icon shows the state; the tooltip names the one the next click gives
	if (!editor.isGridOn())
		setIcon(GridButton, "grid-off_align-off.png", L"Grid on alignment off");
	else if (editor.isAligned())
		setIcon(GridButton, "grid-on_align-on.png", L"Grid off alignment off");
	else
		setIcon(GridButton, "grid-on_align-off.png", L"Grid on alignment on");
	if (editor.isSymmetric())
		setIcon(SymmetryButton, "symm_on.png", L"Click to turn off symmetry");
	else
		setIcon(SymmetryButton, "symm_off.png", L"Click to turn on symmetry");

	reallocate();
	const bool open = editor.isOpen();
	for (gui::IGUIButton* button : buttons)
	{
		if (button->isVisible() == open)
			continue;
		button->setVisible(open);
		// over the tool box too, where a narrow window puts some of them
		if (open)
			gui->getRootGUIElement()->bringToFront(button);
	}
}

core::recti CrossSectionButtons::buttonRect(u32 k, u32 width, u32 height)
{
	const s32 W = static_cast<s32>(width);
	const s32 H = static_cast<s32>(height);
	if (width >= OneRowWidth)
	{
		const f32 g = static_cast<f32>(W - 700) / 9.f;
		const s32 left = static_cast<s32>(g + 25.f + static_cast<f32>(k) * (g + 50.f));
		return core::recti(left, H - 100, left + ButtonSide, H - 100 + ButtonSide);
	}
	// two rows of four in the 3D view left of the tool box while they fit there,
	// otherwise across the whole window, smaller when even that is too narrow
	const s32 area = W - ToolBoxWidth >= NarrowestView ? W - ToolBoxWidth : W;
	const s32 side = core::max_(1, core::min_(ButtonSide, area / 5));
	const s32 gap = core::max_(0, (area - 4 * side) / 5);
	const s32 column = static_cast<s32>(k % 4);
	const s32 row = static_cast<s32>(k / 4);
	const s32 left = gap + column * (side + gap);
	const s32 lowerTop = H - BottomMargin - side;
	const s32 top = core::max_(0, lowerTop - (1 - row) * (side + 10));
	return core::recti(left, top, left + side, top + side);
}

void CrossSectionButtons::reallocate()
{
	const core::dimension2du size = driver->getScreenSize();
	for (u32 k = 0; k < ButtonCount; ++k)
		buttons[k]->setRelativePosition(buttonRect(k, size.Width, size.Height));
}

bool CrossSectionButtons::hasButtonAt(s32 x, s32 y) const
{
	if (!editor.isOpen())
		return false;
	for (const gui::IGUIButton* button : buttons)
		if (button->isVisible() && button->getAbsolutePosition().isPointInside(core::position2di(x, y)))
			return true;
	return false;
}
