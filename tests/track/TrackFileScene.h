#ifndef VTE_TESTS_TRACK_TRACKFILESCENE_H
#define VTE_TESTS_TRACK_TRACKFILESCENE_H

#include "../roads/RoadScene.h"
#include "../terrain/TerrainFixture.h"

#include "TempDir.h"
#include "commands/CmdHistory.h"
#include "commands/CreateObjectsCmd.h"
#include "roads/CheckLineList.h"
#include "roads/DriveLine.h"
#include "roads/Spline.h"
#include "roads/Road.h"
#include "terrain/Sky.h"
#include "terrain/Terrain.h"
#include "track/Track.h"
#include "base/ObjectIds.h"

#include <gtest/gtest.h>
#include <physfs.h>

#include <memory>
#include <string>

//! A null device with the default textures, stand-in models for the items and a
//! few objects, and a data folder with its editor/maps, editor/obj and tracks
//! folders: all a track needs to be saved, loaded and exported.
class TrackFileScene : public RoadScene
{
public:
	TrackFileScene()
	{
		if (!PHYSFS_isInit())
			PHYSFS_init(nullptr);
		terrain_fixture::makeTextures(device(), dir);
		for (const char* model : {"models/banana.b3d", "models/gift-box.b3d", "models/nitrotank-small.b3d",
				 "models/nitrotank-big.b3d", "library/rocks/boulder/boulder.b3d", "obj/rock.b3d"})
			addModel(model);
		dir.mkdir("editor/maps");
		dir.mkdir("tracks");
		dir.write("editor/obj/rock.b3d", "rock model bytes");
		resetObjectIds();
	}
	~TrackFileScene() { resetObjectIds(); }

	std::string mapsDir() const { return dir / "editor/maps"; }
	std::string tracksDir() const { return dir / "tracks/"; }

	void addModel(const char* name)
	{
		using namespace irr;
		scene::IMesh* cube = scene()->getGeometryCreator()->createCubeMesh(core::vector3df(1, 1, 1));
		scene::SAnimatedMesh* mesh = new scene::SAnimatedMesh(cube);
		cube->drop();
		scene()->getMeshCache()->addMesh(name, mesh);
		mesh->drop();
	}

	//! Places an object in the track as the 3D view does: the next ID, the model path
	//! as its name.
	irr::scene::ISceneNode* place(Track& track, const char* name, const irr::core::vector3df& pos,
		const irr::core::vector3df& rot = irr::core::vector3df(),
		const irr::core::vector3df& scale = irr::core::vector3df(1, 1, 1))
	{
		irr::scene::ISceneNode* node = scene()->addAnimatedMeshSceneNode(scene()->getMesh(name), nullptr, takeObjectId());
		node->setName(name);
		node->setPosition(pos);
		node->setRotation(rot);
		node->setScale(scale);
		track.addObject(node);
		return node;
	}

	static void addCheckLine(Track& track, const irr::core::vector3df& a, const irr::core::vector3df& b)
	{
		CheckLineList& lines = track.getCheckLines();
		lines.startCheckLine()->setPosition(a);
		lines.nextPoint()->setPosition(b);
		lines.nextPoint();
	}

	//! A track with everything a file holds: sculpted and painted ground, three
	//! textured roads of both kinds (one with its own cross-section), the drive line,
	//! checklines with one removed, and objects and items with one deleted.
	std::unique_ptr<Track> richTrack()
	{
		using namespace irr;
		std::unique_ptr<Track> track(new Track(scene(), 50.f, 50.f));
		track->name = L"Caf\u00e9 circuit";
		track->designer = L"Ann";
		track->fileName = "rich";
		track->gravityRoads = true;
		Terrain* terrain = track->getTerrain();
		for (u32 z = 0; z < terrain->getNZ(); ++z)
			for (u32 x = 0; x < terrain->getNX(); ++x)
				terrain->vertex(x, z).Pos.Y = 0.1f * static_cast<f32>((x * 7 + z * 3) % 11);
		u8* splat = terrain->lockSplat(false);
		for (u32 i = 0; i < Terrain::SplatBytes; i += 4)
			splat[i + (i / 4096) % 4] = static_cast<u8>(i / 1024);
		terrain->unlockSplat();

		const SplineKind kinds[3] = {SplineKind::Bezier, SplineKind::CatmullRom, SplineKind::CatmullRom};
		video::ITexture* asphalt = device()->getVideoDriver()->getTexture("other.jpg");
		for (int r = 0; r < 3; ++r)
		{
			Road* road = static_cast<Road*>(track->createRoad(kinds[r], ("road" + std::to_string(r)).c_str()));
			for (int p = 0; p < 4; ++p)
				road->getSpline()->addControlPoint(core::vector3df(10.f * p, 1.f, 5.f * r), core::vector3df(0, 1, 0));
			road->notify(asphalt);
			road->setTexRepeatU(2 + r);
			road->setTexRepeatV(7 + r);
			road->setTexOffsetU(0.25f * r);
			road->setTexOffsetV(0.5f);
			road->swapUV = true;
			road->closed = r == 1;
			if (r == 2)
			{
				core::array<core::vector2df> outline;
				for (f32 a : {-1.f, -0.5f, 0.5f, 1.f})
					outline.push_back(core::vector2df(a, a * a));
				road->setCrossSection(outline);
			}
			road->refresh();
		}
		Spline* line = track->getDriveLine()->getSpline();
		for (int p = 0; p < 3; ++p)
			line->addControlPoint(core::vector3df(5.f * p, 0.5f, 2.f), core::vector3df(0, 1, 0));
		track->getDriveLine()->refresh();

		addCheckLine(*track, core::vector3df(1, 0, 1), core::vector3df(1, 0, 9));
		addCheckLine(*track, core::vector3df(2, 0, 1), core::vector3df(2, 0, 9));
		addCheckLine(*track, core::vector3df(3, 0, 1), core::vector3df(3, 0, 9));
		CheckLineList& lines = track->getCheckLines();
		lines.setRemoved(lines.getLines().front().p1, true);

		place(*track, "library/rocks/boulder/boulder.b3d", core::vector3df(1.5f, 0, -2), core::vector3df(0, 90, 0));
		// deleted: hidden in the scene, kept for undo, no longer the track's
		scene::ISceneNode* banana = track->createItem("banana");
		banana->setID(takeObjectId());
		banana->setPosition(core::vector3df(4, 0, 4));
		track->addObject(banana);
		Track* owner = track.get();
		auto deletion = std::make_unique<CreateObjectsCmd>(NodeList{banana}, true, [owner](scene::ISceneNode* node, bool placed) {
			if (placed)
				owner->addObject(node);
			else
				owner->removeObject(node);
		});
		deletion->redo();
		history.push(std::move(deletion));
		place(*track, "obj/rock.b3d", core::vector3df(7, 1, 7), core::vector3df(), core::vector3df(2, 2, 2));
		scene::ISceneNode* nitro = track->createItem("big-nitro");
		nitro->setID(takeObjectId());
		track->addObject(nitro);
		return track;
	}

	//! The file of a save, read whole.
	std::string saved(const Track& track) const
	{
		const TrackReport report = track.save(mapsDir().c_str());
		EXPECT_TRUE(report.ok) << core_string(report.message);
		return TempDir::read(mapsDir() + "/" + track.fileName.c_str());
	}

	std::unique_ptr<Track> load(const std::string& path, TrackReport& report)
	{
		return std::unique_ptr<Track>(new Track(scene(), path.c_str(), report));
	}

	//! Takes a track out of the scene as closing it does: its history first.
	void close(std::unique_ptr<Track>& track)
	{
		history.clear();
		track->removeSceneNodes();
		track.reset();
		resetObjectIds();
	}

	static std::string core_string(const irr::core::stringw& text)
	{
		return irr::core::stringc(text).c_str();
	}

	TempDir dir;
	//! The deletions of the tracks made here, as the 3D view's history keeps them.
	CmdHistory history;
};

#endif
