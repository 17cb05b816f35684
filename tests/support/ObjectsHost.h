#ifndef VTE_TESTS_OBJECTSHOST_H
#define VTE_TESTS_OBJECTSHOST_H

#include "track/PlacedObjects.h"
#include "viewport/ISelectionHost.h"

#include <vector>

//! The 3D view's side of a click on a track without roads: its placed objects.
//! A header alone, so that the benchmarks use it without the test library.
struct ObjectsHost : ISelectionHost
{
	RoadBase* getRoad(irr::u32) const override { return nullptr; }
	void selectRoad(RoadBase*) override {}
	void setRoadEditing(bool) override {}
	const std::vector<irr::scene::ISceneNode*>& getObjects() const override { return placed.nodes(); }

	PlacedObjects placed;
};

#endif
