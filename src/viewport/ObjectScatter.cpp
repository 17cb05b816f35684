#include "viewport/ObjectScatter.h"

#include "base/ObjectIds.h"
#include "roads/Road.h"
#include "track/Track.h"
#include "viewport/IToolHost.h"

#include <cstdio>

using namespace irr;

namespace
{
ObjectScatter::Outcome refused(const wchar_t* message)
{
	ObjectScatter::Outcome outcome;
	outcome.message = message;
	return outcome;
}

//! The plan's seed: the counter and the road's place in the list, so that the
//! same track scatters the same way while a second scatter differs from the first.
u32 seedFor(const Track& track, Road* road)
{
	return static_cast<u32>(nextObjectId) * 2654435761u ^ (track.indexOfRoad(road) + 1u) * 40503u;
}
} // namespace

ObjectScatter::Outcome ObjectScatter::scatter(IToolHost& view, const io::path& model, ScatterPlan::Settings settings)
{
	Track* track = view.getTrack();
	if (model.empty())
		return refused(L"Choose an object on the Objects panel first: its copies line the road.");
	Road* road = dynamic_cast<Road*>(view.getActiveRoad());
	if (!track || !road)
		return refused(L"Choose a road on the Road panel first: objects line a road, never the DriveLine.");
	scene::ISceneManager* scene = track->getSceneManager();
	scene::IAnimatedMesh* mesh = scene->getMesh(model);
	if (!mesh)
	{
		std::fputs("Couldn't open object :(\n", stderr);
		return refused(L"Couldn't open object :(");
	}
	// a running edit is finished first, and a road point following the mouse would
	// count as part of the road
	if (view.getState() == ViewportState::Transform || view.getState() == ViewportState::PlaceRoadPoint
		|| view.isTerrainStrokeRunning())
		view.setState(ViewportState::Select);

	settings.seed = seedFor(*track, road);
	const ScatterPlan plan(*track, *road, mesh->getBoundingBox(), settings);
	const core::stringw roadName(road->getName());
	if (plan.spots().empty())
		return refused((core::stringw(L"No copy fits beside ") + roadName
			+ L": it is shorter than the spacing, or the ground beside it is covered by roads or the "
			  L"DriveLine, or is off the terrain.").c_str());
	// a counter past the range (a damaged track file) leaves no room, not less than none
	const s64 room = core::max_(static_cast<s64>(SceneId::LastObject) - core::max_(nextObjectId, SceneId::ObjectNone),
		static_cast<s64>(0));
	if (static_cast<s64>(plan.spots().size()) > room)
	{
		core::stringw message(L"Scattering would place ");
		message += static_cast<u32>(plan.spots().size());
		message += L" objects, but the track has room for only ";
		message += static_cast<s32>(room);
		message += L" more: nothing was placed.";
		return refused(message.c_str());
	}

	const NodeList copies = placeCopies(scene, mesh, model, plan.spots());
	Outcome outcome;
	outcome.placed = static_cast<u32>(copies.size());
	view.addPlacedObjects(copies);
	outcome.message = L"Scattered ";
	outcome.message += outcome.placed;
	outcome.message += L" copies along ";
	outcome.message += roadName;
	outcome.message += L".";
	return outcome;
}

NodeList ObjectScatter::placeCopies(scene::ISceneManager* scene, scene::IAnimatedMesh* mesh, const io::path& model,
	const std::vector<ScatterPlan::Spot>& spots)
{
	NodeList copies;
	for (const ScatterPlan::Spot& spot : spots)
	{
		const s32 id = takeObjectId();
		if (id < 0)
			break;
		scene::ISceneNode* node = scene->addAnimatedMeshSceneNode(mesh, nullptr, id);
		node->setName(model);
		node->setPosition(spot.position);
		node->setRotation(core::vector3df(0.f, spot.yaw, 0.f));
		node->updateAbsolutePosition();
		copies.push_back(node);
	}
	return copies;
}
