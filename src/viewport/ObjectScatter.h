#ifndef VTE_VIEWPORT_OBJECTSCATTER_H
#define VTE_VIEWPORT_OBJECTSCATTER_H

#include "base/NodeList.h"
#include "track/ScatterPlan.h"

#include <irrlicht.h>

#include <vector>

class IToolHost;

//! Lines the 3D view's active road with copies of one library model as one step of
//! the history: the copies are ordinary placed objects, recorded as one command.
class ObjectScatter
{
public:
	struct Outcome
	{
		//! how many copies were placed; 0 when nothing changed
		irr::u32 placed = 0;
		//! what to tell the designer: why nothing was placed, or what was
		irr::core::stringw message;
	};

	//! Scatters copies of `model` (a path as the objects panel gives it; empty when
	//! no object was chosen) along the active road. The settings' seed is replaced
	//! by one drawn from the track, so that two scatters along one road differ.
	static Outcome scatter(IToolHost& view, const irr::io::path& model, ScatterPlan::Settings settings);
	//! A placed object of `model` at each spot, with the next object IDs, shown; the
	//! caller has made sure the IDs reach.
	static NodeList placeCopies(irr::scene::ISceneManager* scene, irr::scene::IAnimatedMesh* mesh,
		const irr::io::path& model, const std::vector<ScatterPlan::Spot>& spots);
};

#endif
