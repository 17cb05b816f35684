// The terrain's visibility and fitting it to a road.
#include "viewport/Viewport.h"

#include "roads/Road.h"
#include "terrain/HeightSetCmd.h"
#include "terrain/Terrain.h"
#include "terrain/TerrainShaper.h"
#include "track/Track.h"

#include <memory>
#include <vector>

using namespace irr;

void Viewport::toggleTerrain()
{
	if (terrain)
		terrain->setShowTerrain(!terrain->isTerrainShown());
}

bool Viewport::fitTerrainToActiveRoad()
{
	// the drive line is no surface: only textured roads shape the ground
	Road* road = dynamic_cast<Road*>(activeRoad);
	if (!terrain || !road || !road->getMeshBuffer() || road->getMeshBuffer()->getIndexCount() == 0)
		return false;
	// the change goes on top of whatever is finished, never under a running edit
	if (state == ViewportState::Transform)
		setState(ViewportState::Select);
	if (terrainTool.isStrokeRunning())
		terrainTool.endStroke();
	auto cmd = std::make_unique<HeightSetCmd>(terrain);
	const f32 margin = TerrainShaper::marginFor(*terrain, road->outlineWidth());
	// the other roads keep the ground they lie on, so that junctions stay level
	std::vector<const scene::IMeshBuffer*> others;
	for (u32 i = 0; getTrack() && i < getTrack()->getRoads().size(); ++i)
		if (const Road* other = dynamic_cast<const Road*>(getTrack()->getRoads()[i]); other && other != road)
			others.push_back(other->getMeshBuffer());
	if (TerrainShaper::fitToRoad(*terrain, *road->getMeshBuffer(), margin, cmd.get(), others) == 0)
		return false;
	cmd->finish();
	if (cmd->changedVertices() == 0)
		return false;
	document.push(std::move(cmd));
	return true;
}
