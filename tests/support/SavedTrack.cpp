/*
 * Loads a saved track on the null device and lets tests inspect the result. The data folders are
 * mounted before the track is constructed, and the accessors then read from the track or straight
 * from the scene.
 */
#include "SavedTrack.h"

#include "base/ObjectIds.h"
#include "roads/CheckLineList.h"
#include "terrain/Sky.h"
#include "terrain/Terrain.h"
#include "track/Track.h"

#include <algorithm>

using namespace irr;

SavedTrack::SavedTrack(const std::string& dataDir, const std::string& file)
	: device(core::dimension2du(1280, 720))
{
	for (const std::string& folder : {dataDir + "textures", dataDir + "editor/xml", dataDir, dataDir + "editor"})
		device.mount(folder);
	TrackReport report;
	loaded.reset(new Track(device.scene(), file.c_str(), report));
}

SavedTrack::~SavedTrack()
{
	// The track goes while the device that owns its scene still exists; then the object IDs are
	// reset for whatever loads next.
	loaded.reset();
	resetObjectIds();
}

bool SavedTrack::valid() const
{
	return loaded && loaded->isValid();
}

const CheckLineList* SavedTrack::checkLines() const
{
	// Unlike terrain(), this doesn't require the track to be valid.
	return loaded ? &loaded->getCheckLines() : nullptr;
}

Terrain* SavedTrack::terrain() const
{
	return valid() ? loaded->getTerrain() : nullptr;
}

std::vector<std::string> SavedTrack::objectNames() const
{
	// Sorting the pairs orders by ID first, whatever the scene's order; only direct children of
	// the root are looked at.
	std::vector<std::pair<s32, std::string>> found;
	for (scene::ISceneNode* node : device.root()->getChildren())
		if (node->getID() >= SceneId::FirstObject && node->getID() <= SceneId::LastObject)
			found.push_back({node->getID(), node->getName()});
	std::sort(found.begin(), found.end());
	std::vector<std::string> names;
	for (const auto& f : found)
		names.push_back(f.second);
	return names;
}

std::vector<u8> SavedTrack::splat() const
{
	Terrain* t = terrain();
	if (!t)
		return {};
	const u8* pixels = t->lockSplat(true);
	std::vector<u8> copy;
	// Copied while the lock is held; without pixels the result stays empty.
	if (pixels)
		copy.assign(pixels, pixels + Terrain::SplatBytes);
	t->unlockSplat();
	return copy;
}
