/*
 * Carries placed objects along when the ground's heights change. `measure` has to run before the
 * change and the constructor after it, since the difference of the two ground heights is what
 * moves each object. Undo and redo then set stored positions and measure nothing again.
 */
#include "track/HeightsImportCmd.h"

#include "terrain/Terrain.h"
#include "track/ScatterPlan.h"
#include "track/Track.h"

using namespace irr;

std::vector<HeightsImportCmd::Standing> HeightsImportCmd::measure(const Track& track)
{
	std::vector<Standing> standing;
	const Terrain* terrain = track.getTerrain();
	if (!terrain)
		return standing;
	for (scene::ISceneNode* node : track.getObjects())
	{
		Standing s;
		s.node = node;
		const core::vector3df at = node->getPosition();
		// An object without ground under it is left out and so never moved.
		if (ScatterPlan::groundHeight(*terrain, at.X, at.Z, s.ground))
			standing.push_back(s);
	}
	return standing;
}

HeightsImportCmd::HeightsImportCmd(std::unique_ptr<HeightSetCmd> heights, const Terrain& terrain,
	const std::vector<Standing>& before)
	: heights(std::move(heights))
{
	for (const Standing& s : before)
	{
		f32 ground = 0.f;
		const core::vector3df at = s.node->getPosition();
		if (!ScatterPlan::groundHeight(terrain, at.X, at.Z, ground) || ground == s.ground)
			continue;
		s.node->grab();
		// Ground going from 2 to 5 lifts an object at height 3 to 6.
		carried.push_back(Carried{s.node, at, at + core::vector3df(0.f, ground - s.ground, 0.f)});
		s.node->setPosition(carried.back().after);
	}
}

HeightsImportCmd::~HeightsImportCmd()
{
	// Matches the grab made for each carried node in the constructor.
	for (const Carried& c : carried)
		c.node->drop();
}

void HeightsImportCmd::redo()
{
	if (heights)
		heights->redo();
	for (const Carried& c : carried)
		c.node->setPosition(c.after);
}

void HeightsImportCmd::undo()
{
	if (heights)
		heights->undo();
	for (const Carried& c : carried)
		c.node->setPosition(c.before);
}
