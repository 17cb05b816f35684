// A scatter through the 3D view: one history step of ordinary placed objects, or,
// when something is missing or the track is full, nothing at all and the reason.
#include "viewport/ObjectScatter.h"

#include "base/ObjectIds.h"
#include "commands/CmdHistory.h"
#include "roads/Spline.h"
#include "roads/Road.h"
#include "ObjectWalk.h"
#include "track/Track.h"
#include "viewport/Selection.h"
#include "viewport/Viewport.h"

#include "NullScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace irr;

namespace
{
// Each test selects a road in the view, scatters through the view's tool host, then checks the
// outcome against three records: the document's history, the global object ID counter and the
// track's list of objects. The null driver is enough, since nothing here reads pixels.
class ObjectScatterTest : public ::testing::Test
{
protected:
	ObjectScatterTest()
	{
		// The ID counter is global and outlives a test; without the reset, the first copy's ID
		// would depend on which tests ran before.
		resetObjectIds();
		owned = std::make_unique<Viewport>(s.camera, &s.mouse, &s.keys, NullScene::ModelName, doc);
		view = owned.get();
		s.scene()->setActiveCamera(s.camera);
		view->setDialogOpen(false);
		track = new Track(s.scene(), 100.f, 100.f);
		// The document owns the track from here on; the raw pointer is kept only to reach it.
		EXPECT_TRUE(doc.setTrack(std::unique_ptr<Track>(track)));
		// 60 long along +x: six copies a side at the default spacing
		road = static_cast<Road*>(track->createRoad(SplineKind::CatmullRom, "RoadMesh_1"));
		road->getSpline()->addControlPoint(core::vector3df(20, 0, 50), core::vector3df(0, 1, 0));
		road->getSpline()->addControlPoint(core::vector3df(80, 0, 50), core::vector3df(0, 1, 0));
		road->refresh();
		s.frame();
	}

	// The road is not an argument: it is whatever the view has selected when this is called.
	ObjectScatter::Outcome scatter(const io::path& model = NullScene::ModelName)
	{
		return ObjectScatter::scatter(view->getToolHost(), model, ScatterPlan::Settings());
	}
	//! What a save writes: the track's objects, which must be the ones the scene shows.
	std::size_t objectsSaved() const
	{
		// A deleted object lives on as a hidden node, so both lists have to leave it out for the
		// counts to be right.
		EXPECT_EQ(track->getObjects(), ObjectWalk::objects(s.scene(), nextObjectId));
		return track->getObjects().size();
	}

	// Declared first, so the scene is destroyed after the view and the document that use it.
	NullScene s;
	Viewport* view = nullptr;
	Track* track = nullptr;
	Road* road = nullptr;
	// last, so that they go first: the view before the document it listens to
	TrackDocument doc;
	std::unique_ptr<Viewport> owned;
};
} // namespace

TEST_F(ObjectScatterTest, WithoutAnObjectOrARoadTheButtonSaysWhatToChooseFirst)
{
	// The first two rows differ only in the road and expect the same text: the object is asked for
	// before the road.
	struct
	{
		const char* model;
		bool onRoad;
		const wchar_t* says;
	} cases[] = {
		{"", true, L"Choose an object on the Objects panel first"},
		{"", false, L"Choose an object on the Objects panel first"},
		{NullScene::ModelName, false, L"Choose a road on the Road panel first"},
		{"no/such/model.b3d", true, L"Couldn't open object"},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.model);
		// The cases share one view, so the road chosen by an earlier case has to be deselected
		// explicitly.
		if (c.onRoad)
			view->selectRoad(road);
		else
			view->selectDriveLine();
		const s32 counter = nextObjectId;
		const ObjectScatter::Outcome outcome = scatter(c.model);
		EXPECT_EQ(outcome.placed, 0u);
		// A find result of 0 means the message starts with this text; more may follow it.
		EXPECT_EQ(outcome.message.find(c.says), 0) << core::stringc(outcome.message).c_str();
		EXPECT_EQ(doc.getHistory().size(), 0u);
		// A refused scatter must not use up any IDs.
		EXPECT_EQ(nextObjectId, counter);
	}
}

TEST_F(ObjectScatterTest, AllCopiesAreOneStepOfTheHistory)
{
	view->selectRoad(road);
	const ObjectScatter::Outcome outcome = scatter();
	// Six copies on each of the road's two sides.
	ASSERT_EQ(outcome.placed, 12u);
	EXPECT_EQ(std::string(core::stringc(outcome.message).c_str()), "Scattered 12 copies along RoadMesh_1.");
	EXPECT_EQ(doc.getHistory().size(), 1u);
	// These pointers are used again after the undo and redo, which therefore have to keep the same
	// nodes alive.
	const std::vector<scene::ISceneNode*> copies = ObjectWalk::objects(s.scene(), nextObjectId);
	ASSERT_EQ(copies.size(), 12u);
	for (u32 i = 0; i < copies.size(); ++i)
	{
		EXPECT_EQ(copies[i]->getID(), SceneId::FirstObject + static_cast<s32>(i));
		EXPECT_STREQ(copies[i]->getName(), NullScene::ModelName);
		EXPECT_EQ(copies[i]->getParent(), s.scene()->getRootSceneNode());
	}

	view->undo();
	EXPECT_EQ(objectsSaved(), 0u) << "one undo takes every copy";
	view->redo();
	EXPECT_EQ(objectsSaved(), 12u) << "one redo brings them all back";
	for (u32 i = 0; i < copies.size(); ++i)
		EXPECT_TRUE(copies[i]->isVisible());

	// a second scatter along the same road is a step of its own, and a row of its own
	ASSERT_EQ(scatter().placed, 12u);
	EXPECT_EQ(doc.getHistory().size(), 2u);
	const std::vector<scene::ISceneNode*> both = ObjectWalk::objects(s.scene(), nextObjectId);
	ASSERT_EQ(both.size(), 24u);
	// Indices 0 and 12 are the first copies of the two scatters; equal positions would mean the
	// second row lies on the first.
	EXPECT_NE(both[0]->getPosition(), both[12]->getPosition());
	view->undo();
	EXPECT_EQ(objectsSaved(), 12u);
}

TEST_F(ObjectScatterTest, ACopyIsDeletedAloneLikeAnyPlacedObject)
{
	view->selectRoad(road);
	ASSERT_EQ(scatter().placed, 12u);
	view->setRoadEditing(false);
	scene::ISceneNode* one = ObjectWalk::objects(s.scene(), nextObjectId)[3];
	view->getSelection().toggle(one);
	view->deleteSelection();
	// Deleting only hides the node, which is why the undo below can show the very same one.
	EXPECT_FALSE(one->isVisible());
	EXPECT_EQ(objectsSaved(), 11u);
	view->undo();
	EXPECT_TRUE(one->isVisible());
	EXPECT_EQ(objectsSaved(), 12u);
}

TEST_F(ObjectScatterTest, AScatterThatWouldPassTheObjectLimitPlacesNone)
{
	view->selectRoad(road);
	struct
	{
		// One short of the twelve copies, then an exact fit.
		s32 free;
		u32 placed;
	} cases[] = {{11, 0}, {12, 12}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.free);
		// LastObject itself is never handed out: with 12 free, the copies take LastObject - 12 to
		// LastObject - 1 and the counter stops at LastObject.
		nextObjectId = SceneId::LastObject - c.free;
		const ObjectScatter::Outcome outcome = scatter();
		EXPECT_EQ(outcome.placed, c.placed);
		if (c.placed == 0)
		{
			EXPECT_EQ(std::string(core::stringc(outcome.message).c_str()),
				"Scattering would place 12 objects, but the track has room for only 11 more: nothing was placed.");
			EXPECT_EQ(nextObjectId, SceneId::LastObject - c.free);
			// Holds only because the refused case runs first; the successful one adds a step to
			// the same history.
			EXPECT_EQ(doc.getHistory().size(), 0u);
		}
		else
			EXPECT_EQ(nextObjectId, SceneId::LastObject);
	}
}

TEST_F(ObjectScatterTest, APointFollowingTheMouseIsNoPartOfTheRoadScattered)
{
	// a new road's point placing: its next point follows the mouse far off
	Road* fresh = static_cast<Road*>(track->createRoad(SplineKind::CatmullRom, "RoadMesh_2"));
	fresh->getSpline()->addControlPoint(core::vector3df(20, 0, 20), core::vector3df(0, 1, 0));
	fresh->getSpline()->addControlPoint(core::vector3df(40, 0, 20), core::vector3df(0, 1, 0));
	fresh->refresh();
	view->selectRoad(fresh);
	view->setState(ViewportState::PlaceRoadPoint);
	s.mouse.x = 1000;
	s.mouse.y = 100;
	view->animate(16);
	// The third point is the one following the mouse, added by the animate call.
	ASSERT_EQ(fresh->getSpline()->getPointCount(), 3u);
	const ObjectScatter::Outcome outcome = scatter();
	// Two a side: 20 units of road hold a third of what the fixture's 60 do. Counting the stretch
	// to the mouse would change the number.
	EXPECT_EQ(outcome.placed, 4u) << core::stringc(outcome.message).c_str();
	// The scatter itself ends the point placing and takes the loose point off the road.
	EXPECT_EQ(view->getState(), ViewportState::Select);
	EXPECT_EQ(fresh->getSpline()->getPointCount(), 2u);
}
