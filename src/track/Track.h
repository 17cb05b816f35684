#ifndef VTE_TRACK_TRACK_H
#define VTE_TRACK_TRACK_H

#include "roads/CheckLineList.h"
#include "roads/IRoadBudget.h"
#include "roads/IRoadList.h"
#include "roads/SplineKind.h"
#include "track/PlacedObjects.h"
#include "track/TrackReport.h"
#include "track/TrackNames.h"
#include "track/UnusableName.h"

#include <irrlicht.h>

#include <memory>
#include <vector>

class DriveLine;
class RoadBase;
class Sky;
class Terrain;

//! The open track, the one document a save writes: its metadata, its terrain, its
//! sky, its roads (the drive line first), its checklines and its placed objects and
//! items. The scene manager owns the nodes of the terrain, the roads and the
//! objects; the track points at them, and `removeSceneNodes` takes them out of the
//! scene when the track is closed. The sky and the checklines are the track's own.
class Track : public IRoadList, public IRoadBudget
{
public:
	//! Pick-up items by node name, with their models.
	static const char* const ItemNames[4];
	static const char* const ItemModels[4];
	//! The editor's own item models, used where the game's can't be loaded.
	static const char* const EditorItemModels[4];
	//! Whether the node name makes an object a pick-up item.
	static bool isItem(const irr::core::stringc& nodeName);

	//! A new track in the scene: a terrain of the given size (grid of at most
	//! 200 x 200), an empty drive line on a Catmull-Rom spline, "Origin.music", the
	//! default sky (hidden: the 3D view shows it in its camera state only), no
	//! checklines and no objects.
	Track(irr::scene::ISceneManager* manager, irr::f32 sizeX, irr::f32 sizeZ);
	//! Loads a track file into the scene (TrackFile.cpp) with its sky, checklines and
	//! objects. Check `isValid`: on a failure the report says why and nothing the
	//! file built stays in the scene.
	Track(irr::scene::ISceneManager* manager, const irr::io::path& path, TrackReport& report);
	Track(irr::scene::ISceneManager* manager, irr::io::IReadFile* file, TrackReport& report);
	//! Deletes the sky and the checklines if `removeSceneNodes` has not; the scene
	//! must still be there.
	~Track() override;
	Track(const Track&) = delete;
	Track& operator=(const Track&) = delete;

	//! A new road on a new spline of the kind, appended to the roads. The caller records its creation and rebuilds it.
	RoadBase* createRoad(SplineKind kind, const irr::core::stringc& name);
	void addRoad(RoadBase* road) override;
	//! Removes the first entry equal to the road; the others keep their order.
	void removeRoad(RoadBase* road) override;
	bool allows(const RoadBase* road, irr::u64 vertices) const override;
	//! The road's position in the list, or the number of roads when it is absent.
	irr::u32 indexOfRoad(RoadBase* road) const;
	void setMusic(const irr::core::stringc& file) { music = file; }

	//! Writes mapsDir/fileName (TrackFile.cpp); the old file stays until the new one
	//! is complete.
	//! `asName` writes the track under another name in the maps folder (its
	//! recovery copy); the file still names the track's own file.
	TrackReport save(const irr::io::path& mapsDir, const irr::io::path& asName = irr::io::path()) const;
	//! Writes the track folder tracksDir/fileName for the game, copying static
	//! objects from the editor folder beside mapsDir (TrackExport.cpp).
	TrackReport exportTrack(const irr::io::path& tracksDir, const irr::io::path& mapsDir) const;
	//! A pick-up item node for one of the four item names, or null. The game's
	//! model is taken when it loads, the editor's own otherwise. The node is no
	//! placed item until it is given to `addObject`.
	irr::scene::ISceneNode* createItem(const irr::core::stringc& itemName) const;
	//! A node with an object ID joins the placed objects and items, or leaves them
	//! (deleted, or its placing undone); the scene keeps it either way.
	void addObject(irr::scene::ISceneNode* node) { objects.add(node); }
	void removeObject(irr::scene::ISceneNode* node) { objects.remove(node); }
	//! Takes the terrain, the listed objects and items and every road and spline out
	//! of the scene, and deletes the sky and the checklines. Deleted objects kept for
	//! undo are left to their commands.
	void removeSceneNodes();

	bool isValid() const { return valid; }
	irr::scene::ISceneManager* getSceneManager() const { return manager; }
	Terrain* getTerrain() const { return terrain; }
	DriveLine* getDriveLine() const { return driveLine; }
	const irr::core::array<RoadBase*>& getRoads() const { return roads; }
	const irr::core::stringc& getMusic() const { return music; }
	//! Null only once `removeSceneNodes` has run or a load has failed.
	Sky* getSky() const { return sky.get(); }
	CheckLineList& getCheckLines() { return checkLines; }
	const CheckLineList& getCheckLines() const { return checkLines; }
	//! The placed objects and items, in ascending ID order.
	const std::vector<irr::scene::ISceneNode*>& getObjects() const { return objects.nodes(); }
	//! The names of the file it was loaded from that the editor could not use as
	//! written, in file order; none for a new track.
	const std::vector<UnusableName>& getUnusableNames() const { return unusableNames; }

	bool gravityRoads = false;
	irr::core::stringw name;
	irr::core::stringw designer;
	irr::core::stringc fileName;

protected:
	//! Everything empty: for the loader, which fills the track from a file.
	explicit Track(irr::scene::ISceneManager* manager);

private:
	void load(irr::io::IReadFile* file, TrackReport& report);
	bool loadRoads(irr::io::IReadFile* file, irr::u32 count, TrackReport& report);
	bool loadObjects(irr::io::IReadFile* file, TrackReport& report);
	//! Keeps the name when the editor uses something else in its place.
	void noteName(UnusableName entry, TrackNames::Use use);
	//! The music's, the ground's and the sky's names, once the sky is read.
	void noteTerrainAndSkyNames(const irr::core::stringc& musicAsWritten);
	//! A drive line on a new, empty Catmull-Rom spline, as a new track has.
	DriveLine* emptyDriveLine();
	bool writeRecords(irr::io::IWriteFile* file) const;

protected:

	irr::scene::ISceneManager* manager;
	bool valid = true;
	Terrain* terrain = nullptr;
	DriveLine* driveLine = nullptr;
	irr::core::stringc music;
	irr::core::array<RoadBase*> roads;
	std::unique_ptr<Sky> sky;
	CheckLineList checkLines;
	PlacedObjects objects;
	std::vector<UnusableName> unusableNames;
};

#endif
