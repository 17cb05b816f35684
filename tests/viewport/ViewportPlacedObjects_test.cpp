// The open track's list of placed objects, kept true by the 3D view through
// placing, deleting, undo and redo: a save writes exactly what the scene shows,
// in ascending ID order.
#include "base/ObjectIds.h"
#include "base/RecordWriter.h"
#include "track/MemoryWriteFile.h"
#include "ObjectWalk.h"
#include "track/Track.h"
#include "viewport/Selection.h"
#include "viewport/Viewport.h"

#include "NullScene.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace irr;

namespace
{
// These paths serve as mesh cache keys and as node names, and the names end up in the saved
// record.
const char* const Boulder = "library/rocks/boulder/boulder.b3d";
const char* const Rock = "obj/rock.b3d";

class ViewportPlacedObjectsTest : public ::testing::Test
{
protected:
	ViewportPlacedObjectsTest()
	{
		resetObjectIds();
		for (const char* model : {Boulder, Rock, "models/banana.b3d"})
		{
			scene::IMesh* cube = s.scene()->getGeometryCreator()->createCubeMesh(core::vector3df(1, 1, 1));
			scene::SAnimatedMesh* mesh = new scene::SAnimatedMesh(cube);
			cube->drop();
			s.scene()->getMeshCache()->addMesh(model, mesh);
			mesh->drop();
		}
		owned = std::make_unique<Viewport>(s.camera, &s.mouse, &s.keys, NullScene::ModelName, doc);
		view = owned.get();
		s.scene()->setActiveCamera(s.camera);
		view->setDialogOpen(false);
		track = new Track(s.scene(), 100.f, 100.f);
		track->fileName = "placed";
		EXPECT_TRUE(doc.setTrack(std::unique_ptr<Track>(track)));
		view->setRoadEditing(false);
		s.frame();
	}
	~ViewportPlacedObjectsTest() override
	{
		owned.reset();
		doc.discard();
		resetObjectIds();
	}

	//! Places a model as the place tool does: the next ID, the model path as its name.
	scene::ISceneNode* place(const char* model, const core::vector3df& at, f32 heading = 0.f)
	{
		scene::ISceneNode* node = s.scene()->addAnimatedMeshSceneNode(s.scene()->getMesh(model), nullptr, takeObjectId());
		node->setName(model);
		node->setPosition(at);
		node->setRotation(core::vector3df(0, heading, 0));
		view->addPlacedObjects({node});
		return node;
	}

	void remove(std::initializer_list<scene::ISceneNode*> nodes)
	{
		// The whole selection is built first, so that deleteSelection removes it as one step and a
		// single undo brings all of its nodes back.
		for (scene::ISceneNode* node : nodes)
			view->getSelection().toggle(node);
		view->deleteSelection();
	}

	//! The objects' record as it was written before the track kept its list: the
	//! visible nodes of the object IDs found in the scene, in ascending ID order.
	std::string walkedRecord() const
	{
		// Built from the scene alone, without asking the track for its list, so it can serve as an
		// independent check of the saved bytes. Field order and types must match the last record
		// that save writes.
		MemoryWriteFile file("walked");
		RecordWriter out(&file);
		const std::vector<scene::ISceneNode*> objects = ObjectWalk::objects(s.scene(), nextObjectId);
		out.writeU32(static_cast<u32>(objects.size()));
		for (scene::ISceneNode* node : objects)
		{
			out.writeVec3(node->getPosition());
			out.writeVec3(node->getRotation());
			out.writeVec3(node->getScale());
			out.writeCString(node->getName());
		}
		return file.bytes();
	}

	//! The saved file, whose objects are its last record.
	std::string saved() const
	{
		const TrackReport report = track->save(dir.path().c_str());
		EXPECT_TRUE(report.ok) << core::stringc(report.message).c_str();
		return TempDir::read(dir / "placed");
	}

	TempDir dir;
	NullScene s;
	Viewport* view = nullptr;
	Track* track = nullptr;
	// last, so that they go first: the view before the document it listens to
	TrackDocument doc;
	std::unique_ptr<Viewport> owned;
};
} // namespace

TEST_F(ViewportPlacedObjectsTest, SavesWriteTheObjectsTheSceneShowsInIdOrderThroughEveryStep)
{
	// Nodes by order of placing. Undo and redo bring back the same nodes, so the pointers stay
	// usable across those steps, but n[3] must not be touched once the new placing has dropped it.
	std::vector<scene::ISceneNode*> n;
	struct Step
	{
		const char* what;
		std::function<void()> act;
		std::size_t listed;
	};
	// Each step builds on the scene left by the one before, so their order matters. `listed` is
	// the count afterwards: of the two undos in a row, the first restores n[0] (3 to 4) and the
	// second takes the item back (4 to 3).
	const Step steps[] = {
		{"three placed",
			[&] {
				n.push_back(place(Boulder, core::vector3df(10, 0, 10), 90.f));
				n.push_back(place(Rock, core::vector3df(20, 0, 10)));
				n.push_back(place(Boulder, core::vector3df(30, 0, 10), 45.f));
			},
			3},
		{"an item placed with the place tool",
			[&] {
				// The click is consumed by the one animate call, and going to Select ends the
				// placing. The new object has the highest ID, so it is the last in the track's
				// list.
				view->setNodeToPlace(track->createItem("banana"));
				s.mouse.leftPressed = true;
				view->animate(1);
				view->setState(ViewportState::Select);
				n.push_back(track->getObjects().back());
			},
			4},
		{"the second and the fourth deleted", [&] { remove({n[1], n[3]}); }, 2},
		{"the deletion undone: both back in their places", [&] { view->undo(); }, 4},
		{"and redone", [&] { view->redo(); }, 2},
		{"and undone again", [&] { view->undo(); }, 4},
		{"the first deleted", [&] { remove({n[0]}); }, 3},
		{"the deletion undone, and the placing of the item", [&] {
			 view->undo();
			 view->undo();
		 },
			3},
		{"a new placing drops the undone item for good",
			[&] { n.push_back(place(Rock, core::vector3df(40, 0, 40))); }, 4},
		{"its placing undone and redone", [&] {
			 view->undo();
			 view->redo();
		 },
			4},
	};
	for (const Step& step : steps)
	{
		SCOPED_TRACE(step.what);
		step.act();
		// Compares node pointers, so the very same nodes must be listed in the same order.
		EXPECT_EQ(track->getObjects(), ObjectWalk::objects(s.scene(), nextObjectId));
		ASSERT_EQ(track->getObjects().size(), step.listed);
		for (std::size_t i = 1; i < track->getObjects().size(); ++i)
			EXPECT_LT(track->getObjects()[i - 1]->getID(), track->getObjects()[i]->getID());
		const std::string file = saved();
		const std::string record = walkedRecord();
		// Without this check a file shorter than the record would make the unsigned subtraction
		// below wrap around, and substr would throw.
		ASSERT_GE(file.size(), record.size());
		EXPECT_EQ(file.substr(file.size() - record.size()), record);
	}
}

TEST_F(ViewportPlacedObjectsTest, ClosingTheTrackLetsGoOfItsObjects)
{
	scene::ISceneNode* kept = place(Rock, core::vector3df(10, 0, 10));
	scene::ISceneNode* deleted = place(Boulder, core::vector3df(20, 0, 20));
	remove({deleted});
	kept->grab();
	doc.close();
	EXPECT_EQ(kept->getParent(), nullptr) << "out of the scene";
	EXPECT_EQ(kept->getReferenceCount(), 1) << "and held by nobody but this test";
	kept->drop();
}
