#include "viewport/Viewport.h"

#include "commands/ICmd.h"
#include "base/KeyState.h"
#include "base/MouseState.h"
#include "roads/CheckLineList.h"
#include "terrain/Sky.h"
#include "terrain/Terrain.h"
#include "track/Track.h"
#include "viewport/CursorGround.h"
#include "viewport/Indicator.h"
#include "viewport/Selection.h"
#include "viewport/SelectionOutline.h"

using namespace irr;

Viewport::Viewport(scene::ICameraSceneNode* editingCamera, MouseState* mouse, KeyState* keys,
	const io::path& indicatorModel, TrackDocument& document)
	: document(document), mouse(mouse), keys(keys), camera(editingCamera, mouse, keys, indicatorModel),
	  sceneManager(editingCamera->getSceneManager())
{
	selection = new Selection(mouse, keys, sceneManager, this);
	marker = sceneManager->addSphereSceneNode(0.5f, 16, nullptr, -1);
	marker->setVisible(false);
	// a drag in the cross-section editor is mirrored and snapped as it goes
	TransformTool::Hooks hooks;
	hooks.afterFrame = [this](u32 elapsedMs, bool changed) { constrainCrossSection(elapsedMs, changed); };
	transformTool.setHooks(hooks);
	TrackDocument::Listener listener;
	listener.closing = [this] { trackClosing(); };
	listener.closed = [this] { trackClosed(); };
	listener.opened = [this] { trackOpened(); };
	document.setListener(listener);
}

Viewport::~Viewport()
{
	// the document outlives the view and may open and close tracks without one
	document.setListener(TrackDocument::Listener());
	delete selection;
}

Sky* Viewport::getSky() const
{
	return getTrack() ? getTrack()->getSky() : nullptr;
}

CheckLineList* Viewport::getCheckLines() const
{
	return getTrack() ? &getTrack()->getCheckLines() : nullptr;
}

IViewTool& Viewport::tool(ViewportState s)
{
	return const_cast<IViewTool&>(static_cast<const Viewport*>(this)->tool(s));
}

const IViewTool& Viewport::tool(ViewportState s) const
{
	switch (s)
	{
	case ViewportState::Select: return selectTool;
	case ViewportState::Transform: return transformTool;
	case ViewportState::PlaceObject: return placeObjectTool;
	case ViewportState::PlaceRoadPoint: return roadPointTool;
	case ViewportState::PlaceCheckline: return checkLineTool;
	case ViewportState::TerrainEdit: return terrainTool;
	case ViewportState::Camera: break;
	}
	return freeCameraTool;
}

void Viewport::animate(u32 elapsedMs)
{
	if (dialogOpen || !getTrack() || !terrain)
		return;
	if (state == ViewportState::Camera)
	{
		freeCameraTool.frame(elapsedMs);
		return;
	}
	if (!crossSectionOpen)
		camera.animate(static_cast<f32>(elapsedMs));
	// snapping goes on after a drag ends; a transform's frame has its own
	const bool transforming = state == ViewportState::Transform;
	tool(state).frame(elapsedMs);
	if (!transforming)
		constrainCrossSection(elapsedMs, false);
}

void Viewport::setState(ViewportState next)
{
	// the camera button and key toggle
	if (state == ViewportState::Camera && next == ViewportState::Camera)
		next = ViewportState::Select;
	if (next == state)
		return;
	// the free camera would take the cross-section editor's view away
	if (next == ViewportState::Camera && crossSectionOpen)
		return;
	tool(state).leave();
	// done placing points, the road stays in view to be selected and shaped; any
	// other tool is for something else
	if (state == ViewportState::PlaceRoadPoint && next != ViewportState::Select)
		setRoadEditing(false);
	tool(next).enter();
	state = next;
}

void Viewport::undo()
{
	stepHistory(&TrackDocument::undo);
}

void Viewport::redo()
{
	stepHistory(&TrackDocument::redo);
}

void Viewport::stepHistory(void (TrackDocument::*step)())
{
	// the outline being edited is no step of the history yet, and a step taken
	// under it could remove the very road it belongs to
	if (crossSectionOpen)
		return;
	// a running transform is taken back first: stepped under it, the history could
	// drop a road the transform still rebuilds once it is confirmed
	if (state == ViewportState::Transform)
		setState(ViewportState::Select);
	// a stroke still being painted goes into the history first, so that undo takes
	// back the stroke the user sees rather than one beneath it
	if (terrainTool.isStrokeRunning())
		terrainTool.endStroke();
	// the point following the mouse is not in the history yet: it goes first, and
	// placing goes on with a new point afterwards
	const bool placingPoint = state == ViewportState::PlaceRoadPoint && roadPointTool.getPending();
	const bool wasRoadEditing = roadEditing;
	if (placingPoint)
	{
		roadPointTool.cancel();
		setState(ViewportState::Select);
	}
	(document.*step)();
	if (placingPoint)
	{
		setState(ViewportState::PlaceRoadPoint);
		// the road being placed keeps showing, whatever the step did to road editing
		if (wasRoadEditing)
			setRoadEditing(true);
	}
	if (roadEditing)
		refreshActiveRoad();
	// an undone road setting shows again on the road panel's check boxes
	announceActiveRoad();
}

void Viewport::setMouseInView(bool inView)
{
	if (scene::ISceneNode* placing = getPlacing())
		placing->setVisible(inView);
}

void Viewport::restoreCamera()
{
	if (state == ViewportState::Camera)
		freeCameraTool.restore();
	else
		camera.restore();
}

void Viewport::frameView()
{
	if (!getTrack() || !terrain || state == ViewportState::Camera)
		return;
	core::aabbox3df box;
	bool any = false;
	for (scene::ISceneNode* node : selection->getSelection())
	{
		node->updateAbsolutePosition();
		const core::aabbox3df b = node->getTransformedBoundingBox();
		if (any)
			box.addInternalBox(b);
		else
			box = b;
		any = true;
	}
	if (!any)
		box = terrain->getTransformedBoundingBox();
	camera.frame(box);
}

void Viewport::drawIndicator()
{
	Indicator* indicator = camera.getIndicator();
	if (indicator && indicatorShown())
		indicator->draw();
}

void Viewport::drawSelectionAndCursor()
{
	if (state == ViewportState::Camera || crossSectionOpen)
		return;
	SelectionOutline::draw(sceneManager->getVideoDriver(), selection->getSelection());
	core::vector2df place;
	if (!terrain || !mouse->inView || !sceneManager->getActiveCamera())
		return;
	const core::line3df ray = sceneManager->getSceneCollisionManager()->getRayFromScreenCoordinates(
		core::position2di(mouse->x, mouse->y), sceneManager->getActiveCamera());
	if (!CursorGround::at(*terrain, ray, place))
		return;
	gui::IGUIEnvironment* gui = sceneManager->getGUIEnvironment();
	gui::IGUIFont* font = gui && gui->getSkin() ? gui->getSkin()->getFont() : nullptr;
	CursorGround::draw(font, sceneManager->getVideoDriver(), camera.getViewArea(), CursorGround::text(place));
}

bool Viewport::indicatorShown() const
{
	return state != ViewportState::Camera && !crossSectionOpen;
}

bool Viewport::animatesByItself() const
{
	// a transform follows the cursor and wraps it; the cross-section editor snaps
	// its points on a timer
	return state == ViewportState::Transform || crossSectionOpen;
}

Indicator* Viewport::getIndicator() const
{
	return camera.getIndicator();
}
