#ifndef VTE_TOOLS_MODELS_H
#define VTE_TOOLS_MODELS_H

#include "MeshBuilder.h"

#include <string>
#include <vector>

//! A model made from simple solids.
struct ModelRecipe
{
	std::string file; //!< without ".b3d"
	void (*build)(MeshBuilder& m);
};

//! The pick-up items of the game, in models/.
std::vector<ModelRecipe> itemModels();
//! The orientation model of the 3D view's corner.
ModelRecipe indicatorModel();

//! An entry of the object library: a `library` object lives in its own folder
//! under library/, an `object` in the editor's obj/ folder.
struct LibraryEntry
{
	ModelRecipe model;
	std::string name;
	std::string category;
	bool library;
	std::vector<std::string> tags;
};

std::vector<LibraryEntry> libraryEntries();

//! The transform that turns the builder's +y (the axis of its cylinders) to the
//! given axis (0 x, 1 y, 2 z) and moves the origin to `at`.
irr::core::matrix4 alongAxis(int axis, const irr::core::vector3df& at = irr::core::vector3df());
irr::core::matrix4 turnedAboutY(irr::f32 degrees, const irr::core::vector3df& at = irr::core::vector3df());

#endif
