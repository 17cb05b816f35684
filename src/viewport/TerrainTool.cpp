/*
 * Looks the terrain up afresh for each frame and highlight switch, and hands the stroke editor a
 * ray made from the mouse and editing camera.
 */
#include "viewport/TerrainTool.h"

#include "terrain/Terrain.h"
#include "viewport/CameraController.h"
#include "viewport/MousePlacement.h"
#include "viewport/IToolHost.h"

using namespace irr;

void TerrainTool::frame(u32 elapsedMs)
{
	Terrain* terrain = host.getTerrain();
	if (!terrain)
		return;
	scene::ICameraSceneNode* camera = host.getCamera().getCamera();
	edit.run(*terrain, mouse, keys, MousePlacement::ray(*camera->getSceneManager(), mouse, camera),
		elapsedMs);
}

void TerrainTool::leave()
{
	// leaving the state with a button still held: what was sculpted stays undoable
	edit.endStroke();
	showHighlight(false);
}

void TerrainTool::showHighlight(bool on)
{
	// The state can be entered or left while the host's terrain is null; nothing is switched then.
	if (Terrain* terrain = host.getTerrain())
		terrain->setShowHighlight(on);
}
