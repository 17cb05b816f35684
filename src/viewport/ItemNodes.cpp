/*
 * One table links button, item name and model: a button gives a name, and `create` turns that name
 * into a node through `modelFor`.
 */
#include "viewport/ItemNodes.h"

#include <cstdio>

using namespace irr;

namespace
{
struct Item
{
	s32 button;
	const char* name;
	const char* model;
};

const Item Items[] = {
	{510, "banana", "models/banana.b3d"},
	{511, "item", "models/gift-box.b3d"},
	{512, "small-nitro", "models/nitrotank-small.b3d"},
	{513, "big-nitro", "models/nitrotank-big.b3d"},
};
} // namespace

const char* ItemNodes::nameForButton(s32 buttonId)
{
	for (const Item& item : Items)
		if (item.button == buttonId)
			return item.name;
	return nullptr;
}

const char* ItemNodes::modelFor(const core::stringc& itemName)
{
	for (const Item& item : Items)
		if (itemName == item.name)
			return item.model;
	return nullptr;
}

scene::ISceneNode* ItemNodes::create(scene::ISceneManager* sceneManager, const core::stringc& itemName)
{
	const char* model = modelFor(itemName);
	// An unknown name skips the mesh lookup and ends in the same failure as a model that doesn't
	// load.
	scene::IAnimatedMesh* mesh = model ? sceneManager->getMesh(model) : nullptr;
	if (!mesh)
	{
		std::fputs("Couldn't open object :(\n", stderr);
		return nullptr;
	}
	scene::ISceneNode* node = sceneManager->addAnimatedMeshSceneNode(mesh, nullptr, -1);
	// The scene holds the node, so the caller gets a plain pointer it must not drop.
	node->setName(itemName);
	return node;
}
