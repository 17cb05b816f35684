/*
 * Builds the road controls at fixed places and translates between bar positions and the values
 * roads use. Values go out through the getters, which read the controls at the moment of the call,
 * and come in through showRoad() and showWidth(). The width bar has two scales, and
 * driveLineWidth, set by showWidth(), tells getWidth() which one applies. The road list keeps the
 * order of the track's roads, so its selected index is also an index into them after
 * refreshRoadList().
 */
#include "gui/RoadPanel.h"

#include "base/GuiIds.h"
#include "roads/DriveLine.h"
#include "roads/Road.h"
#include "roads/RoadBase.h"
#include "track/Track.h"

#include <cmath>
#include <cstdio>

using namespace irr;

namespace
{
//! The panel starts below the tool box's tab buttons.
const s32 TabBand = 50;
const s32 PanelWidth = 250;
//! Bar positions per unit of width: a road's width is a scale of its outline,
//! the drive line's is metres, in steps of 10 cm (half a metre a pixel of drag)
const f32 RoadWidthSteps = 5.f;
const f32 DriveLineWidthSteps = 10.f;

// One decimal, so 12.34 becomes "12.3 m". snprintf cuts a text too long for the buffer instead of
// writing past it.
core::stringw metres(f32 value)
{
	char text[32];
	std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(value));
	return core::stringw(text);
}
} // namespace

// The elements are children of the window and are placed relative to it, so moving the window
// moves them all.
RoadPanel::RoadPanel(gui::IGUIWindow* window, gui::IGUIEnvironment* gui, const io::path& iconDir)
	: gui(gui), window(window)
{
	window->move(core::position2di(0, TabBand) - window->getRelativePosition().UpperLeftCorner);

	gui::IGUIStaticText* title = gui->addStaticText(L"Selected Road:", core::recti(10, 10, 200, 30), false,
		false, window, GuiId::NoId, false);
	// the editor's font is the skin's font by the time the tool box is built
	title->setOverrideFont(gui->getSkin()->getFont());
	roadList = gui->addComboBox(core::recti(30, 45, 210, 65), window, GuiId::RoadList);
	// This single entry stands until refreshRoadList() clears the list and fills it from a track.
	roadList->addItem(L"DriveLine", 0);
	roadList->setSelected(0);

	gui->addStaticText(L"Width:", core::recti(30, 77, 90, 92), false, false, window, GuiId::NoId, false);
	// the bar starts a little left of the others, so that its value ("80.0 m" at
	// the widest) fits before the panel's right edge, which is the window's
	widthBar = addBar(GuiId::WidthBar, core::recti(85, 80, 195, 90), 1, 400, 80);
	widthText = gui->addStaticText(L"", core::recti(199, 77, PanelWidth - 1, 92), false, false, window,
		GuiId::NoId, false);
	gui->addStaticText(L"Detail:", core::recti(30, 92, 90, 117), false, false, window, GuiId::NoId, false);
	// The bar counts hundredths: 25 is a detail of 0.25, and the minimum of 1 keeps the detail
	// above zero.
	detailBar = addBar(GuiId::DetailBar, core::recti(100, 95, 210, 105), 1, 100, 25);
	gui->addButton(core::recti(30, 123, 90, 143), window, GuiId::RoadTexture, L"Texture");
	repeatUBar = addBar(GuiId::RepeatUBar, core::recti(100, 128, 210, 138), 1, 15, 1, 2, 1);
	repeatVBar = addBar(GuiId::RepeatVBar, core::recti(100, 148, 210, 158), 1, 100, 25);
	// The offset bars count twentieths, so a small step moves the texture offset by 0.05 and a
	// large one by 0.2.
	offsetUBar = addBar(GuiId::OffsetUBar, core::recti(100, 168, 210, 178), 0, 20, 0, 4, 1);
	offsetVBar = addBar(GuiId::OffsetVBar, core::recti(100, 188, 210, 198), 0, 20, 0, 4, 1);

	// in the free band between the texture bars and the check boxes
	gui->addButton(core::recti(30, 215, 210, 240), window, GuiId::FitTerrain, L"Fit terrain to road",
		L"Fit the terrain under the edited road to it");
	swapUVCheck = gui->addCheckBox(false, core::recti(30, 255, 210, 285), window, GuiId::SwapUV, L"Swap UV");
	closedCheck = gui->addCheckBox(false, core::recti(30, 290, 210, 320), window, GuiId::ClosedRoad,
		L"Closed Road");
	addButtons(iconDir);
}

void RoadPanel::addButtons(const io::path& iconDir)
{
	addIconButton(GuiId::AddPoint, core::recti(30, 330, 80, 380), L"Add ControlPoint", iconDir + "dl_add.png");
	addIconButton(GuiId::InsertPoint, core::recti(95, 330, 145, 380), L"Insert ControlPoint",
		iconDir + "dl_insert.png");
	addIconButton(GuiId::FinishPoints, core::recti(160, 330, 210, 380), L"Finish Point Placing",
		iconDir + "dl_ready.png");
	addIconButton(GuiId::CrossSection, core::recti(60, 395, 110, 445), L"Editor road cross section",
		iconDir + "edit_crossroads_section.png");
	addIconButton(GuiId::AttachToDriveLine, core::recti(130, 395, 180, 445), L"Attach to DriveLine",
		iconDir + "create-quads.png");

	// The box has no ID of its own; its choice is read through getSplineType() and
	// getSplineKind(). Each entry carries its SplineKind as item data, so the order of the
	// captions need not match the enum.
	splineTypeBox = gui->addComboBox(core::recti(30, 470, 150, 490), window, GuiId::NoId);
	splineTypeBox->addItem(L"Bezier", static_cast<u32>(SplineKind::Bezier));
	splineTypeBox->addItem(L"Catmull-Rom", static_cast<u32>(SplineKind::CatmullRom));
	splineTypeBox->setSelected(0);
	nameBox = gui->addEditBox(L"RoadMesh_1", core::recti(30, 495, 150, 515), true, window, GuiId::RoadName);
	// a longer name could not be read back from the track file
	nameBox->setMax(RoadBase::MaxNameCount - 1);
	addIconButton(GuiId::CreateRoad, core::recti(160, 470, 210, 515), L"Create New Road Mesh",
		iconDir + "road_create.png");
	gui->addButton(core::recti(30, 530, 210, 580), window, GuiId::Checkline, L"CHECKLINE");
}

// The range is set before the position because setPos() clamps to the range in force. Steps of 0,
// the defaults, mean "not given".
gui::IGUIScrollBar* RoadPanel::addBar(s32 id, const core::recti& place, s32 min, s32 max, s32 pos,
	s32 largeStep, s32 smallStep)
{
	gui::IGUIScrollBar* bar = gui->addScrollBar(true, place, window, id);
	bar->setMax(max);
	bar->setMin(min);
	bar->setPos(pos);
	// without given steps the toolkit's own apply
	if (largeStep > 0)
		bar->setLargeStep(largeStep);
	if (smallStep > 0)
		bar->setSmallStep(smallStep);
	return bar;
}

// The button has no caption, so the tooltip is what names it, also when the icon is absent.
void RoadPanel::addIconButton(s32 id, const core::recti& place, const wchar_t* tooltip, const io::path& icon)
{
	gui::IGUIButton* button = gui->addButton(place, window, id, nullptr, tooltip);
	if (video::ITexture* image = gui->getVideoDriver()->getTexture(icon))
	{
		button->setImage(image);
		button->setUseAlphaChannel(true);
	}
}

void RoadPanel::reallocate(u32, u32 height)
{
	// The height is made signed before the subtraction, so that a window lower than the tab band
	// gives a negative number, caught below. A height of 600 gives 550; heights up to 50 give 1.
	const s32 h = static_cast<s32>(height) - TabBand;
	window->setMinSize(core::dimension2du(PanelWidth, h < 1 ? 1u : static_cast<u32>(h)));
}

// For CreateRoad the new road must already be in the track when this is called, since the list and
// the proposed name are taken from the track as it is.
void RoadPanel::buttonClicked(s32 id, const Track* track)
{
	switch (id)
	{
	case GuiId::AddPoint: insertMode = false; break;
	case GuiId::InsertPoint: insertMode = true; break;
	case GuiId::CreateRoad: refreshRoadList(track); break;
	default: break;
	}
}

void RoadPanel::showRoad(u32 index, const RoadBase* road)
{
	// An index past the list's end leaves the selection as it was, and a null road leaves the
	// check boxes and the width as they were.
	if (index < roadList->getItemCount())
		roadList->setSelected(static_cast<s32>(index));
	if (road)
	{
		closedCheck->setChecked(road->closed);
		swapUVCheck->setChecked(road->swapUV);
		showWidth(road);
	}
}

void RoadPanel::showWidth(const RoadBase* road)
{
	if (!road)
		return;
	driveLineWidth = dynamic_cast<const DriveLine*>(road) != nullptr;
	const f32 steps = driveLineWidth ? DriveLineWidthSteps : RoadWidthSteps;
	// Rounding to the nearest position avoids losing a step when the product falls just under a
	// whole number. A width beyond the bar's range shows as its end position.
	widthBar->setPos(static_cast<s32>(std::lround(road->getWidth() * steps)));
	// A Road's width is only a scale of its outline, so its metres come from the outline; for
	// other kinds the width is shown directly.
	const Road* textured = dynamic_cast<const Road*>(road);
	widthText->setText(metres(textured ? textured->outlineWidth() : road->getWidth()).c_str());
}

core::stringw RoadPanel::getWidthText() const
{
	return widthText->getText();
}

void RoadPanel::refreshRoadList(const Track* track)
{
	if (!track)
		return;
	// The list is rebuilt from scratch in track order, which keeps getSelectedIndex() usable as an
	// index into the track's roads.
	const core::array<RoadBase*>& roads = track->getRoads();
	roadList->clear();
	for (u32 i = 0; i < roads.size(); ++i)
		roadList->addItem(core::stringw(roads[i]->getName()).c_str(), i);
	// The proposed name ends in the number of roads present: with 3 roads it is "RoadMesh_3".
	nameBox->setText((core::stringw(L"RoadMesh_") + core::stringw(roads.size())).c_str());
	// With no roads this is -1, which selects nothing.
	roadList->setSelected(static_cast<s32>(roadList->getItemCount()) - 1);
}

// The result depends on the last road shown, not on the list's selection: position 80 is 16 for a
// road but 8 for the drive line.
f32 RoadPanel::getWidth() const
{
	return static_cast<f32>(widthBar->getPos()) / (driveLineWidth ? DriveLineWidthSteps : RoadWidthSteps);
}
// Gives 0.01 to 1, from the bar's range of 1 to 100.
f32 RoadPanel::getDetail() const { return detailBar->getPos() / 100.f; }
u32 RoadPanel::getRepeatU() const { return static_cast<u32>(repeatUBar->getPos()); }
u32 RoadPanel::getRepeatV() const { return static_cast<u32>(repeatVBar->getPos()); }
// Both offsets run from 0 to 1, from the bars' range of 0 to 20.
f32 RoadPanel::getOffsetU() const { return offsetUBar->getPos() / 20.f; }
f32 RoadPanel::getOffsetV() const { return offsetVBar->getPos() / 20.f; }
s32 RoadPanel::getSelectedIndex() const { return roadList->getSelected(); }
bool RoadPanel::isClosed() const { return closedCheck->isChecked(); }
bool RoadPanel::isSwapUV() const { return swapUVCheck->isChecked(); }
core::stringw RoadPanel::getName() const { return nameBox->getText(); }

core::stringw RoadPanel::getSplineType() const
{
	const s32 selected = splineTypeBox->getSelected();
	return selected < 0 ? core::stringw() : core::stringw(splineTypeBox->getItem(static_cast<u32>(selected)));
}

SplineKind RoadPanel::getSplineKind() const
{
	const s32 selected = splineTypeBox->getSelected();
	if (selected < 0)
		return SplineKind::Bezier;
	// The item data was written from the enum in addButtons(), so the cast back gives one of its
	// values.
	return static_cast<SplineKind>(splineTypeBox->getItemData(static_cast<u32>(selected)));
}

// A new bar needs a case here, or a lookup by its ID gives null.
gui::IGUIScrollBar* RoadPanel::getBar(s32 id) const
{
	switch (id)
	{
	case GuiId::WidthBar: return widthBar;
	case GuiId::DetailBar: return detailBar;
	case GuiId::RepeatUBar: return repeatUBar;
	case GuiId::RepeatVBar: return repeatVBar;
	case GuiId::OffsetUBar: return offsetUBar;
	case GuiId::OffsetVBar: return offsetVBar;
	default: return nullptr;
	}
}
