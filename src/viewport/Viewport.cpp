#include "viewport/Viewport.h"

#include "commands/ICmd.h"
#include "base/KeyState.h"
#include "base/MouseState.h"
#include "roads/CheckLineList.h"
#include "terrain/Sky.h"
#include "track/Track.h"
#include "viewport/Indicator.h"
#include "viewport/Selection.h"

using namespace irr;

namespace
{
Viewport* instance = nullptr;
} // namespace

Viewport* getViewport(scene::ICameraSceneNode* editingCamera, MouseState* mouse, KeyState* keys,
	const io::path& indicatorModel)
{
	if (!instance && editingCamera && mouse && keys)
		instance = new Viewport(editingCamera, mouse, keys, indicatorModel);
	return instance;
}

void destroyViewport()
{
	delete instance;
	instance = nullptr;
}

Viewport::Viewport(scene::ICameraSceneNode* editingCamera, MouseState* mouse, KeyState* keys,
	const io::path& indicatorModel)
	: mouse(mouse), keys(keys), camera(editingCamera, mouse, keys, indicatorModel),
	  sceneManager(editingCamera->getSceneManager())
{
	selection = new Selection(mouse, keys, sceneManager, this);
	marker = sceneManager->addSphereSceneNode(0.5f, 16, nullptr, -1);
	marker->setVisible(false);
	checklines = new CheckLineList(sceneManager);
}

Viewport::~Viewport()
{
	dropPending();
	dropUnfinishedCheckLine();
	delete checklines;
	// the scene goes with the device; only the track's own record is freed here
	delete track;
	delete selection;
	// the sky is the 3D view's, whichever track or panel made it
	delete sky;
}

void Viewport::animate(u32 elapsedMs)
{
	if (dialogOpen || !track || !terrain || state == ViewportState::Camera)
		return;
	if (!crossSectionOpen)
		camera.animate(static_cast<f32>(elapsedMs));
	switch (state)
	{
	case ViewportState::Select: selectFrame(); break;
	case ViewportState::Transform: transformFrame(elapsedMs); break;
	case ViewportState::PlaceObject: placeObjectFrame(); break;
	case ViewportState::PlaceRoadPoint: placeRoadPointFrame(); break;
	case ViewportState::PlaceCheckline: placeCheckLineFrame(); break;
	case ViewportState::TerrainEdit: terrainFrame(elapsedMs); break;
	case ViewportState::Camera: break;
	}
}

void Viewport::setState(ViewportState next)
{
	// the camera button and key toggle
	if (state == ViewportState::Camera && next == ViewportState::Camera)
		next = ViewportState::Select;
	if (next == state)
		return;
	leave(state);
	enter(next);
	state = next;
}

void Viewport::leave(ViewportState old)
{
	switch (old)
	{
	case ViewportState::Transform: cancelTransform(); break;
	case ViewportState::PlaceObject: removePlacing(); break;
	case ViewportState::PlaceRoadPoint:
		// the point still following the mouse goes; the ones already fixed stay
		if (pending)
			pending->undo();
		dropPending();
		setRoadEditing(false);
		break;
	case ViewportState::PlaceCheckline:
		dropPending();
		placing = nullptr;
		dropUnfinishedCheckLine();
		break;
	case ViewportState::TerrainEdit: showTerrainHighlight(false); break;
	case ViewportState::Camera:
		if (mayaCamera)
			mayaCamera->setInputReceiverEnabled(false);
		sceneManager->setActiveCamera(camera.getCamera());
		showSky(false);
		break;
	default: break;
	}
}

void Viewport::enter(ViewportState next)
{
	switch (next)
	{
	case ViewportState::TerrainEdit: showTerrainHighlight(true); break;
	case ViewportState::Camera:
		if (mayaCamera)
		{
			mayaCamera->setInputReceiverEnabled(true);
			sceneManager->setActiveCamera(mayaCamera);
		}
		showSky(true);
		break;
	case ViewportState::PlaceCheckline: dropPending(); break;
	default: break;
	}
}

void Viewport::dropPending()
{
	delete pending;
	pending = nullptr;
}

void Viewport::removePlacing()
{
	if (placing)
		placing->remove();
	placing = nullptr;
}

void Viewport::undo()
{
	stepHistory(&CmdHistory::undo);
}

void Viewport::redo()
{
	stepHistory(&CmdHistory::redo);
}

void Viewport::stepHistory(void (CmdHistory::*step)())
{
	// a running transform is taken back first: stepped under it, the history could
	// drop a road the transform still rebuilds once it is confirmed
	if (state == ViewportState::Transform)
		setState(ViewportState::Select);
	// a stroke still being painted goes into the history first, so that undo takes
	// back the stroke the user sees rather than one beneath it
	if (terrainEdit.isStrokeRunning())
		terrainEdit.endStroke();
	// the point following the mouse is not in the history yet: it goes first, and
	// placing goes on with a new point afterwards
	const bool placingPoint = state == ViewportState::PlaceRoadPoint && pending;
	const bool wasRoadEditing = roadEditing;
	if (placingPoint)
	{
		pending->undo();
		dropPending();
		setState(ViewportState::Select);
	}
	(history.*step)();
	if (placingPoint)
	{
		setState(ViewportState::PlaceRoadPoint);
		// leaving the state switched road editing off; the road being placed keeps showing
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
	if (placing)
		placing->setVisible(inView);
}

void Viewport::restoreCamera()
{
	if (state != ViewportState::Camera)
		camera.restore();
}

void Viewport::drawIndicator()
{
	Indicator* indicator = camera.getIndicator();
	if (indicator && indicatorShown())
		indicator->draw();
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
