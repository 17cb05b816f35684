/*
 * Checks that a list of placed scene nodes stays sorted by id however nodes leave and come back,
 * and that it holds exactly one reference to each. The tests create nodes on a null device, add
 * and remove them through PlacedObjects, and compare what nodes() returns and the nodes' reference
 * counts. The steps of the first test build on each other, so their order matters.
 */
#include "track/PlacedObjects.h"

#include "NullDevice.h"

#include <gtest/gtest.h>

#include <vector>

using namespace irr;

namespace
{
std::vector<s32> ids(const PlacedObjects& list)
{
	std::vector<s32> out;
	for (scene::ISceneNode* node : list.nodes())
		out.push_back(node->getID());
	return out;
}
} // namespace

TEST(PlacedObjects, KeepsAscendingIdsWhateverTheOrderOfComingBack)
{
	NullDevice device;
	std::vector<scene::ISceneNode*> n;
	for (s32 id = 8193; id <= 8197; ++id)
		n.push_back(device.scene()->addEmptySceneNode(nullptr, id));
	PlacedObjects list;
	for (scene::ISceneNode* node : n)
		list.add(node);
	struct Step
	{
		const char* what;
		// Indexes into n, not ids: 1 stands for 8194 and 3 for 8196. Within a step the removals
		// come before the additions.
		std::vector<int> removed, added;
		std::vector<s32> listed;
	} steps[] = {
		{"two deleted", {1, 3}, {}, {8193, 8195, 8197}},
		{"back in reverse order", {}, {3, 1}, {8193, 8194, 8195, 8196, 8197}},
		{"the first and the last out and in again", {0, 4}, {4, 0}, {8193, 8194, 8195, 8196, 8197}},
		{"a node added twice is listed once", {}, {2}, {8193, 8194, 8195, 8196, 8197}},
		{"one removed twice", {2, 2}, {}, {8193, 8194, 8196, 8197}},
	};
	for (const Step& step : steps)
	{
		for (int i : step.removed)
			list.remove(n[static_cast<size_t>(i)]);
		for (int i : step.added)
			list.add(n[static_cast<size_t>(i)]);
		EXPECT_EQ(ids(list), step.listed) << step.what;
	}
	list.remove(nullptr);
	list.add(nullptr);
	// Null is ignored both ways: the last step left 8193, 8194, 8196 and 8197, and these four
	// remain.
	EXPECT_EQ(list.nodes().size(), 4u);
}

TEST(PlacedObjects, NodesOfOneIdKeepTheirOrderAndEveryReferenceIsGivenBack)
{
	NullDevice device;
	scene::ISceneNode* later = device.scene()->addEmptySceneNode(nullptr, 8194);
	scene::ISceneNode* first = device.scene()->addEmptySceneNode(nullptr, 8193);
	scene::ISceneNode* second = device.scene()->addEmptySceneNode(nullptr, 8193);
	// Taken before the list exists, so the checks measure only the references the list adds.
	const s32 held = first->getReferenceCount();
	{
		PlacedObjects list;
		list.add(later);
		list.add(first);
		list.add(second);
		// "later" went in first but sorts last by its id, while the two nodes of id 8193 stay in
		// the order they were added.
		EXPECT_EQ(list.nodes(), (std::vector<scene::ISceneNode*>{first, second, later}));
		EXPECT_EQ(first->getReferenceCount(), held + 1);
		list.remove(first);
		EXPECT_EQ(first->getReferenceCount(), held);
		EXPECT_FALSE(list.contains(first));
		EXPECT_TRUE(list.contains(second));
	}
	// The list was destroyed at the end of the block with this node still in it, so its destructor
	// must have dropped the reference.
	EXPECT_EQ(second->getReferenceCount(), held) << "the list gives back what it held";
}
