#ifndef VTE_TRACK_HEIGHTSIMPORTCMD_H
#define VTE_TRACK_HEIGHTSIMPORTCMD_H

#include "commands/ICmd.h"
#include "terrain/HeightSetCmd.h"

#include <irrlicht.h>

#include <memory>
#include <vector>

class Terrain;
class Track;

//! "Import heights" as one step: the new ground, and the placed objects and items
//! carried with it, each as high above the ground as it stood before (a pine in a
//! former valley stays on the new hill instead of being buried to its crown).
class HeightsImportCmd : public ICmd
{
public:
	//! Where each placed object stands above the ground, taken before the import.
	struct Standing
	{
		irr::scene::ISceneNode* node = nullptr;
		irr::f32 ground = 0.f;
	};
	static std::vector<Standing> measure(const Track& track);

	//! Takes the applied height change and moves every measured object by the
	//! change of the ground under it, now. Objects off the terrain stay.
	HeightsImportCmd(std::unique_ptr<HeightSetCmd> heights, const Terrain& terrain, const std::vector<Standing>& before);
	~HeightsImportCmd() override;
	HeightsImportCmd(const HeightsImportCmd&) = delete;
	HeightsImportCmd& operator=(const HeightsImportCmd&) = delete;

	void redo() override;
	void undo() override;

	std::size_t carriedObjects() const { return carried.size(); }

private:
	struct Carried
	{
		irr::scene::ISceneNode* node;
		irr::core::vector3df before, after;
	};

	std::unique_ptr<HeightSetCmd> heights;
	//! each node grabbed while the step holds it
	std::vector<Carried> carried;
};

#endif
