// Selecting, transforming, placing and deleting objects.
#include "viewport/Viewport.h"

#include "editor/KeyState.h"
#include "editor/MouseState.h"
#include "viewport/ObjectIds.h"

#include <cstdio>

using namespace irr;

// The frames and operations below that need the Selection, the object commands
// or the terrain's placement query start working when those arrive; until then
// they leave everything as it is.

void Viewport::selectFrame()
{
}

void Viewport::transformFrame(u32 elapsedMs)
{
	(void)elapsedMs;
}

void Viewport::placeObjectFrame()
{
	if (!placing)
		return;
	// following the terrain under the mouse needs the terrain's placement query
	if (MouseState::take(mouse->leftPressed) && !keys->keySpace)
		placeCopy();
	if (MouseState::take(mouse->rightPressed))
		setState(ViewportState::Select);
}

void Viewport::placeCopy()
{
	const s32 id = takeObjectId();
	// a full object range places nothing: the preview stays and nothing else changes
	if (id < 0)
		return;
	placing->setID(id);
	// the creation command that makes the placement undoable joins here
	scene::ISceneNode* copy = placing->clone(placing->getParent(), sceneManager);
	if (!copy)
		return;
	// the next preview is no object yet: with the placed one's ID it would be saved,
	// exported and picked as a second copy of it
	copy->setID(-1);
	placing = copy;
}

void Viewport::startMove()
{
}

void Viewport::startRotate()
{
}

void Viewport::startScale()
{
}

void Viewport::deleteSelection()
{
}

bool Viewport::escape()
{
	// with nothing selected and no road being edited there is nothing to let go of
	if (!roadEditing)
		return true;
	setRoadEditing(false);
	return false;
}

void Viewport::deselect()
{
}

void Viewport::setObjectToPlace(const io::path& modelPath)
{
	if (state != ViewportState::PlaceObject)
		setState(ViewportState::PlaceObject);
	removePlacing();
	scene::IAnimatedMesh* mesh = sceneManager->getMesh(modelPath);
	if (!mesh)
	{
		std::fputs("Couldn't open object :(", stderr);
		std::fputs("\n", stderr);
		setState(ViewportState::Select);
		return;
	}
	placing = sceneManager->addAnimatedMeshSceneNode(mesh, nullptr, -1);
	placing->setName(modelPath);
}

void Viewport::setNodeToPlace(scene::ISceneNode* node)
{
	if (state != ViewportState::PlaceObject)
		setState(ViewportState::PlaceObject);
	if (node == placing)
		return;
	removePlacing();
	placing = node;
}
