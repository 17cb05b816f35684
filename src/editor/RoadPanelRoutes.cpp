/*
 * Links the road panel with the 3D view and the open track in both directions. Buttons mostly
 * switch the view's state or call it directly, while bars and check boxes become setting commands
 * that are pushed to the document as undo steps. As the view's road observer, the object also
 * hears of a newly selected road or a changed set of roads and refreshes the panel. The track is
 * asked of the document at each use, not stored, so the routes follow whichever one is open.
 */
#include "editor/RoadPanelRoutes.h"

#include "base/GuiIds.h"
#include "base/ITextureSubscriber.h"
#include "gui/RoadPanel.h"
#include "roads/Road.h"
#include "roads/RoadBase.h"
#include "track/Track.h"
#include "track/TrackDocument.h"
#include "viewport/Viewport.h"

#include <cmath>

using namespace irr;

RoadPanelRoutes::RoadPanelRoutes(
	Viewport* view, TrackDocument& document, RoadPanel* panel, const TextureRequest& chooseTexture,
	const NewRoadTexture& newRoadTexture)
	: view(view), document(document), panel(panel), requestTexture(chooseTexture), startTexture(newRoadTexture)
{
	view->setRoadObserver(this);
}

RoadPanelRoutes::~RoadPanelRoutes()
{
	// The view must outlive the routes, since it is still called here; without this it would be
	// left with an observer that is gone.
	view->setRoadObserver(nullptr);
}

Track* RoadPanelRoutes::track() const
{
	return document.getTrack();
}

void RoadPanelRoutes::mousePressed()
{
	document.seal();
}

bool RoadPanelRoutes::buttonClicked(s32 id)
{
	switch (id)
	{
	case GuiId::AddPoint:
	case GuiId::InsertPoint:
		view->setRoadEditing(true);
		view->setState(ViewportState::PlaceRoadPoint);
		panel->buttonClicked(id, track());
		// The insert mode is read back from the panel, so the panel must have handled the click
		// before this line.
		view->setInsertPoints(panel->isInsertMode());
		return true;
	case GuiId::FinishPoints: view->setState(ViewportState::Select); return true;
	// opens the cross-section editor, or closes it without keeping the change
	case GuiId::CrossSection: view->toggleCrossSection(false); return true;
	case GuiId::AttachToDriveLine: view->attachToDriveLine(); return true;
	case GuiId::CreateRoad: createRoad(); return true;
	case GuiId::RoadTexture: chooseTexture(); return true;
	case GuiId::Checkline: view->setState(ViewportState::PlaceCheckline); return true;
	case GuiId::FitTerrain: view->fitTerrainToActiveRoad(); return true;
	default: return false;
	}
}

bool RoadPanelRoutes::guiEvent(const SEvent::SGUIEvent& event)
{
	const s32 id = event.Caller ? event.Caller->getID() : GuiId::NoId;
	switch (event.EventType)
	{
	case gui::EGET_SCROLL_BAR_CHANGED:
		// The panel knows its own bars: an ID it has no bar for leaves the event to others.
		if (!panel->getBar(id))
			return false;
		barMoved(id);
		return true;
	case gui::EGET_CHECKBOX_CHANGED:
		if (id != GuiId::ClosedRoad && id != GuiId::SwapUV)
			return false;
		checkChanged(id);
		return true;
	case gui::EGET_COMBO_BOX_CHANGED:
		// A list with nothing selected gives a negative index, which must not reach the cast to
		// unsigned.
		if (id == GuiId::RoadList && panel->getSelectedIndex() >= 0)
			view->selectRoadByIndex(static_cast<u32>(panel->getSelectedIndex()));
		// the list keeps the event
		return false;
	default: return false;
	}
}

// Needs an open track. The view gets the road before the panel does, and the texture comes in
// between; the road stays bare when it is not a Road, when no texture callback was given or when
// the callback returns null.
void RoadPanelRoutes::createRoad()
{
	Track* open = track();
	RoadBase* road = open->createRoad(panel->getSplineKind(), core::stringc(panel->getName()));
	road->refresh();
	view->addNewRoad(road);
	// textured and solid from the start: a bare road being edited is a wire frame
	// that the ground hides
	if (Road* textured = dynamic_cast<Road*>(road))
		if (video::ITexture* texture = startTexture ? startTexture() : nullptr)
			textured->notify(texture);
	panel->buttonClicked(GuiId::CreateRoad, open);
	// the list holds the new road only now: its check boxes follow
	panel->showRoad(open->indexOfRoad(road), road);
}

void RoadPanelRoutes::chooseTexture()
{
	// the drive line takes no texture
	if (panel->getSelectedIndex() == 0 || !requestTexture)
		return;
	// With no road selected, or one that takes no textures, the cast gives null and the selector
	// opens for nobody.
	requestTexture(dynamic_cast<ITextureSubscriber*>(selectedRoad()));
}

RoadBase* RoadPanelRoutes::selectedRoad() const
{
	const s32 i = panel->getSelectedIndex();
	const Track* open = track();
	// The negative test comes before the cast, and the upper bound guards against a list that is
	// out of step with the track: with 3 roads, index 3 gives null.
	if (!open || i < 0 || static_cast<u32>(i) >= open->getRoads().size())
		return nullptr;
	return open->getRoads()[static_cast<u32>(i)];
}

void RoadPanelRoutes::barMoved(s32 id)
{
	RoadBase* road = selectedRoad();
	if (!road)
		return;
	using Setting = RoadSettingCmd::Setting;
	switch (id)
	{
	case GuiId::WidthBar:
		change(road, Setting::Width, panel->getWidth());
		// Runs after a refused change too, so the panel is given the road itself and not the bar's
		// value.
		panel->showWidth(road);
		break;
	case GuiId::DetailBar: change(road, Setting::Detail, panel->getDetail()); break;
	case GuiId::RepeatUBar: change(road, Setting::RepeatU, static_cast<f32>(panel->getRepeatU())); break;
	case GuiId::RepeatVBar: change(road, Setting::RepeatV, static_cast<f32>(panel->getRepeatV())); break;
	case GuiId::OffsetUBar: change(road, Setting::OffsetU, panel->getOffsetU()); break;
	case GuiId::OffsetVBar: change(road, Setting::OffsetV, panel->getOffsetV()); break;
	default: break;
	}
}

void RoadPanelRoutes::checkChanged(s32 id)
{
	// This is the road active in the view, whereas the bars use the one selected in the list.
	RoadBase* road = view->getActiveRoad();
	if (!road)
		return;
	if (id == GuiId::ClosedRoad)
		change(road, RoadSettingCmd::Setting::Closed, panel->isClosed() ? 1.f : 0.f);
	else
		change(road, RoadSettingCmd::Setting::SwapUV, panel->isSwapUV() ? 1.f : 0.f);
	// a check box is a step of its own
	document.seal();
}

void RoadPanelRoutes::change(RoadBase* road, RoadSettingCmd::Setting setting, f32 value)
{
	// a refused value reaches no history: the drag's step stays open for the next move
	std::unique_ptr<RoadSettingCmd> step = RoadSettingCmd::change(road, setting, value);
	// No command means the road refused the value, so nothing is pushed and the panel may have to
	// be put right.
	if (!step)
	{
		showRefused(road, setting);
		return;
	}
	document.push(std::move(step));
}

// Acts on the detail bar alone; a refusal of another setting changes nothing here. The bar counts
// in hundredths, so a kept detail of 0.25 puts it at 25, and rounding keeps a float just below a
// whole number from losing a notch.
void RoadPanelRoutes::showRefused(const RoadBase* road, RoadSettingCmd::Setting setting)
{
	// a detail that would take the track past its budget is refused: the bar goes
	// back to the detail the road keeps
	if (setting == RoadSettingCmd::Setting::Detail)
		panel->getBar(GuiId::DetailBar)->setPos(static_cast<s32>(std::lround(road->getDetail() * 100.f)));
}

void RoadPanelRoutes::roadSelected(u32 index, RoadBase* road)
{
	panel->showRoad(index, road);
}

void RoadPanelRoutes::roadsChanged()
{
	panel->refreshRoadList(track());
	// The active road is shown only if the track holds it: an index that is not below the number
	// of roads means it was not found, and then just the list is refreshed.
	if (RoadBase* active = view->getActiveRoad())
		if (track() && track()->indexOfRoad(active) < track()->getRoads().size())
			panel->showRoad(track()->indexOfRoad(active), active);
}
