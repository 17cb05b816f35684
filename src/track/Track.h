#ifndef VTE_TRACK_TRACK_H
#define VTE_TRACK_TRACK_H

#include "roads/IRoadBudget.h"
#include "roads/IRoadList.h"
#include "track/TrackReport.h"

#include <irrlicht.h>

class CheckLineList;
class DriveLine;
class RoadBase;
class Sky;
class Terrain;

//! The open track: its metadata, its terrain and its roads, the drive line first.
//! The scene manager owns every node; the track points at them, and
//! `removeSceneNodes` takes them out of the scene when the track is closed.
class Track : public IRoadList, public IRoadBudget
{
public:
	//! Pick-up items by node name, with their models.
	static const char* const ItemNames[4];
	static const char* const ItemModels[4];
	//! The editor's own item models, used where the game's can't be loaded.
	static const char* const EditorItemModels[4];

	//! A new track in the scene: a terrain of the given size (grid of at most
	//! 200 x 200), an empty drive line on a Catmull-Rom spline, "Origin.music".
	Track(irr::scene::ISceneManager* manager, irr::f32 sizeX, irr::f32 sizeZ);
	//! Loads a track file into the scene (TrackFile.cpp); its checklines replace
	//! those of `checkLines`. Check `isValid`: on a failure the report says why and
	//! nothing the file built stays in the scene. On success the report's `sky` is
	//! the file's sky, for the caller to take.
	struct LoadReport : TrackReport
	{
		Sky* sky = nullptr;
	};
	Track(irr::scene::ISceneManager* manager, const irr::io::path& path, CheckLineList* checkLines,
		LoadReport& report);
	Track(irr::scene::ISceneManager* manager, irr::io::IReadFile* file, CheckLineList* checkLines,
		LoadReport& report);
	~Track() override = default;
	Track(const Track&) = delete;
	Track& operator=(const Track&) = delete;

	//! A new road on a new spline ("Bezier", or a Catmull-Rom spline for anything
	//! else), appended to the roads. The caller records its creation and rebuilds it.
	RoadBase* createRoad(const irr::core::stringw& splineType, const irr::core::stringc& name);
	void addRoad(RoadBase* road) override;
	//! Removes the first entry equal to the road; the others keep their order.
	void removeRoad(RoadBase* road) override;
	bool allows(const RoadBase* road, irr::u64 vertices) const override;
	//! The road's position in the list, or the number of roads when it is absent.
	irr::u32 indexOfRoad(RoadBase* road) const;
	void setMusic(const irr::core::stringc& file) { music = file; }

	//! Writes mapsDir/fileName with the sky and the checklines (TrackFile.cpp); the
	//! old file stays until the new one is complete.
	//! `asName` writes the track under another name in the maps folder (its
	//! recovery copy); the file still names the track's own file.
	TrackReport save(const irr::io::path& mapsDir, const Sky* sky, const CheckLineList* checkLines,
		const irr::io::path& asName = irr::io::path()) const;
	//! Writes the track folder tracksDir/fileName for the game, copying static
	//! objects from the editor folder beside mapsDir (TrackExport.cpp).
	TrackReport exportTrack(const irr::io::path& tracksDir, const irr::io::path& mapsDir,
		const Sky* sky, const CheckLineList* checkLines) const;
	//! A pick-up item node for one of the four item names, or null. The game's
	//! model is taken when it loads, the editor's own otherwise.
	irr::scene::ISceneNode* createItem(const irr::core::stringc& itemName) const;
	//! Takes the terrain, the placed objects and every road and spline out of the scene.
	void removeSceneNodes();

	bool isValid() const { return valid; }
	irr::scene::ISceneManager* getSceneManager() const { return manager; }
	Terrain* getTerrain() const { return terrain; }
	DriveLine* getDriveLine() const { return driveLine; }
	const irr::core::array<RoadBase*>& getRoads() const { return roads; }
	const irr::core::stringc& getMusic() const { return music; }

	bool gravityRoads = false;
	irr::core::stringw name;
	irr::core::stringw designer;
	irr::core::stringc fileName;

protected:
	//! Everything empty: for the loader, which fills the track from a file.
	explicit Track(irr::scene::ISceneManager* manager) : manager(manager) {}

private:
	void load(irr::io::IReadFile* file, CheckLineList* checkLines, LoadReport& report);
	bool loadRoads(irr::io::IReadFile* file, irr::u32 count, LoadReport& report);
	bool loadObjects(irr::io::IReadFile* file, LoadReport& report);
	//! A drive line on a new, empty Catmull-Rom spline, as a new track has.
	DriveLine* emptyDriveLine();
	bool writeRecords(irr::io::IWriteFile* file, const Sky* sky, const CheckLineList* checkLines) const;

protected:

	irr::scene::ISceneManager* manager;
	bool valid = true;
	Terrain* terrain = nullptr;
	DriveLine* driveLine = nullptr;
	irr::core::stringc music;
	irr::core::array<RoadBase*> roads;
};

#endif
