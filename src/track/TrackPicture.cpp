#include "track/TrackPicture.h"

#include "base/SceneIds.h"
#include "roads/Road.h"
#include "roads/Spline.h"
#include "terrain/Terrain.h"
#include "track/MemoryWriteFile.h"
#include "track/Track.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

using namespace irr;

namespace
{
//! what lies beyond a terrain that is not square
const video::SColor Background(255, 0, 0, 0);
//! good enough for a picture in a list, a fraction of the size of a lossless one
const u32 JpegQuality = 90;

//! The roads the export writes as geometry: every road after the drive line with a curve.
std::vector<Road*> exportedRoads(const Track& track)
{
	std::vector<Road*> out;
	const core::array<RoadBase*>& roads = track.getRoads();
	for (u32 i = 1; i < roads.size(); ++i)
	{
		Road* road = dynamic_cast<Road*>(roads[i]);
		if (road && road->getSpline() && road->getSpline()->getPointCount() > 1)
			out.push_back(road);
	}
	return out;
}

//! The scene as the picture shows it, for as long as this lives: only the track's
//! exported nodes and the lights are drawn, the edited road solid, no brush ring,
//! no selection box. The destructor puts every change back.
class PictureScene
{
public:
	explicit PictureScene(const Track& track) : terrain(track.getTerrain())
	{
		collectDrawn(track);
		for (Road* road : solidRoads())
		{
			roadMaterials.emplace_back(road, road->getMaterial(0));
			road->setWireFrame(false);
		}
		for (scene::ISceneNode* node : drawn)
		{
			debugData.emplace_back(node, node->isDebugDataVisible());
			node->setDebugDataVisible(scene::EDS_OFF);
		}
		terrainShown = terrain->isTerrainShown();
		highlightShown = terrain->isHighlightShown();
		terrain->setShowTerrain(true);
		terrain->setShowHighlight(false);
		const std::set<scene::ISceneNode*> kept(drawn.begin(), drawn.end());
		hideOthers(track.getSceneManager()->getRootSceneNode(), kept);
	}
	~PictureScene()
	{
		for (scene::ISceneNode* node : hidden)
			node->setVisible(true);
		for (const auto& [node, flags] : debugData)
			node->setDebugDataVisible(flags);
		// the whole material: turning solid also changes its light and culling
		for (const auto& [road, material] : roadMaterials)
			road->getMaterial(0) = material;
		terrain->setShowTerrain(terrainShown);
		terrain->setShowHighlight(highlightShown);
	}
	PictureScene(const PictureScene&) = delete;
	PictureScene& operator=(const PictureScene&) = delete;

	const std::vector<scene::ISceneNode*>& drawnNodes() const { return drawn; }

private:
	//! What the export writes: the terrain, the roads with a curve, and the listed
	//! objects that are visible (a hidden one is not exported, and stays hidden).
	void collectDrawn(const Track& track)
	{
		drawn.push_back(terrain);
		for (Road* road : exportedRoads(track))
		{
			drawn.push_back(road);
			roads.push_back(road);
		}
		for (scene::ISceneNode* node : track.getObjects())
			if (node->isVisible())
				drawn.push_back(node);
	}
	//! The roads drawn as the red frame of the edited road: the game shows them solid.
	std::vector<Road*> solidRoads() const
	{
		std::vector<Road*> out;
		for (Road* road : roads)
			if (road->getMaterial(0).Wireframe)
				out.push_back(road);
		return out;
	}
	//! Lights stay, so the track is lit as in the editor; an empty node only groups
	//! others and draws nothing, so its children are judged one by one.
	void hideOthers(scene::ISceneNode* parent, const std::set<scene::ISceneNode*>& kept)
	{
		for (scene::ISceneNode* node : parent->getChildren())
		{
			if (kept.count(node) || node->getType() == scene::ESNT_LIGHT)
				continue;
			if (node->getType() == scene::ESNT_EMPTY)
				hideOthers(node, kept);
			else if (node->isVisible())
			{
				node->setVisible(false);
				hidden.push_back(node);
			}
		}
	}

	Terrain* terrain;
	std::vector<scene::ISceneNode*> drawn;
	std::vector<Road*> roads;
	std::vector<scene::ISceneNode*> hidden;
	std::vector<std::pair<scene::ISceneNode*, u32>> debugData;
	std::vector<std::pair<Road*, video::SMaterial>> roadMaterials;
	bool terrainShown = true;
	bool highlightShown = false;
};

//! The ground the picture frames: the terrain's grid, from its first vertex to its
//! last (its box reaches a cell further, where there is nothing to draw), and the
//! heights of the terrain.
core::aabbox3df groundOf(const Terrain& terrain)
{
	core::aabbox3df ground = terrain.getBoundingBox();
	if (terrain.getNX() > 0 && terrain.getNZ() > 0)
	{
		const core::vector3df first = terrain.vertex(0, 0).Pos;
		const core::vector3df last = terrain.vertex(terrain.getNX() - 1, terrain.getNZ() - 1).Pos;
		ground.MinEdge.X = first.X;
		ground.MinEdge.Z = first.Z;
		ground.MaxEdge.X = last.X;
		ground.MaxEdge.Z = last.Z;
	}
	return ground;
}

//! The highest point the camera must see over: the terrain's and whatever stands
//! on it, though no higher than a terrain's side above it (an object a damaged
//! file put far up would spread the depth range thin and flatten everything).
f32 topOf(const std::vector<scene::ISceneNode*>& nodes, const core::aabbox3df& ground, f32 side)
{
	f32 top = ground.MaxEdge.Y;
	for (scene::ISceneNode* node : nodes)
	{
		node->updateAbsolutePosition();
		const f32 y = node->getTransformedBoundingBox().MaxEdge.Y;
		if (std::isfinite(y))
			top = std::max(top, std::min(y, ground.MaxEdge.Y + side));
	}
	return top;
}
} // namespace

TrackPicture::TrackPicture(const Track& track)
	: track(track), manager(track.getSceneManager()), driver(manager->getVideoDriver())
{
}

bool TrackPicture::possible() const
{
	return driver->queryFeature(video::EVDF_RENDER_TO_TARGET);
}

scene::ICameraSceneNode* TrackPicture::addCamera(const std::vector<scene::ISceneNode*>& drawn) const
{
	const core::aabbox3df ground = groundOf(*track.getTerrain());
	// a terrain that is not square leaves the picture's background above and below it, or at its sides
	const f32 side = std::max({ground.MaxEdge.X - ground.MinEdge.X, ground.MaxEdge.Z - ground.MinEdge.Z, 1.f});
	const core::vector3df centre = ground.getCenter();
	const f32 bottom = ground.MinEdge.Y - 1.f;
	const f32 top = topOf(drawn, ground, side) + 1.f;
	scene::ICameraSceneNode* camera = manager->addCameraSceneNode(nullptr, core::vector3df(centre.X, top, centre.Z),
		core::vector3df(centre.X, bottom, centre.Z), SceneId::Unpicked, false);
	// the editor's own view from above: +Z up the picture
	camera->setUpVector(core::vector3df(0, 0, 1));
	core::matrix4 projection;
	projection.buildProjectionMatrixOrthoLH(side, side, 0.5f, top - bottom + 1.f);
	camera->setProjectionMatrix(projection, true);
	return camera;
}

video::IImage* TrackPicture::draw(video::ITexture* target) const
{
	if (!driver->setRenderTarget(target, true, true, Background))
		return nullptr;
	manager->drawAll();
	// read back with the window as the target again: the texture is no longer drawn into
	driver->setRenderTarget(nullptr, false, false);
	void* pixels = target->lock(video::ETLM_READ_ONLY);
	if (!pixels)
		return nullptr;
	video::IImage* image = nullptr;
	if (target->getPitch() == target->getSize().Width * 4)
		image = driver->createImageFromData(target->getColorFormat(), target->getSize(), pixels, false);
	target->unlock();
	return image;
}

video::IImage* TrackPicture::drawTrack(video::ITexture* target) const
{
	const PictureScene scene(track);
	scene::ICameraSceneNode* active = manager->getActiveCamera();
	scene::ICameraSceneNode* camera = addCamera(scene.drawnNodes());
	manager->setActiveCamera(camera);
	video::IImage* picture = draw(target);
	manager->setActiveCamera(active);
	camera->remove();
	return picture;
}

video::IImage* TrackPicture::image(std::string& error) const
{
	if (!possible())
	{
		error = "the video driver can't draw into a texture";
		return nullptr;
	}
	if (!track.getTerrain())
	{
		error = "the track has no terrain";
		return nullptr;
	}
	video::ITexture* target = driver->addRenderTargetTexture(core::dimension2du(Side, Side), "vte track picture",
		video::ECF_A8R8G8B8);
	if (!target)
	{
		error = "no texture to draw into";
		return nullptr;
	}
	const core::recti viewPort = driver->getViewPort();
	video::IImage* picture = drawTrack(target);
	// a render target takes the whole window as its viewport when it goes; the 3D view may have had less
	driver->setRenderTarget(nullptr, false, false);
	driver->setViewPort(viewPort);
	driver->removeTexture(target);
	if (!picture)
		error = "its pixels could not be read back";
	return picture;
}

std::string TrackPicture::jpeg(std::string& error) const
{
	video::IImage* picture = image(error);
	if (!picture)
		return "";
	// the writer is chosen by the file's extension
	MemoryWriteFile file(FileName);
	const bool written = driver->writeImageToFile(picture, &file, JpegQuality);
	picture->drop();
	if (!written || file.bytes().empty())
	{
		error = "the JPEG writer failed";
		return "";
	}
	return file.bytes();
}
