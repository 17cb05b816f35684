#include "viewport/ISelectionHost.h"
#include "viewport/Selection.h"

#include "base/KeyState.h"
#include "base/MouseState.h"
#include "roads/Spline.h"
#include "roads/Road.h"
#include "roads/CatmullRom.h"

#include "TopDownScene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace irr;

namespace
{
//! The 3D view's side of a click: the track's roads (road 0 the drive line) with
//! only the edited road's spline shown, its placed objects, and the road-editing switch.
struct Host : ISelectionHost
{
	RoadBase* getRoad(u32 i) const override { return i < roads.size() ? roads[i] : nullptr; }
	const std::vector<scene::ISceneNode*>& getObjects() const override { return objects; }
	void selectRoad(RoadBase* road) override
	{
		if (selectedRoad)
			selectedRoad->getSpline()->setVisible(false);
		selectedRoad = road;
		if (road)
			road->getSpline()->setVisible(true);
		setRoadEditing(true);
	}
	void setRoadEditing(bool on) override
	{
		if (on != roadEditing && selection)
			selection->clear();
		roadEditing = on;
	}

	std::vector<RoadBase*> roads;
	std::vector<scene::ISceneNode*> objects;
	RoadBase* selectedRoad = nullptr;
	bool roadEditing = false;
	Selection* selection = nullptr;
};

class SelectionTest : public ::testing::Test
{
protected:
	SelectionTest() : selection(&mouse, &keys, view.scene(), &host) { host.selection = &selection; }

	void click(const core::position2di& at, bool shift = false)
	{
		mouse.x = at.X;
		mouse.y = at.Y;
		mouse.leftPressed = true;
		keys.keyShift = shift;
		selection.update(host.roadEditing ? SceneId::MarkerMask : SceneId::ObjectMask);
		EXPECT_FALSE(mouse.leftPressed); // the click is taken
	}
	void click(const core::vector3df& at, bool shift = false) { click(view.screenOf(at), shift); }

	static bool showsBox(scene::ISceneNode* node) { return node->isDebugDataVisible() == scene::EDS_BBOX; }

	//! A solid road, 20 units long and about 28 wide, through `markers` control points
	//! along X centred at (x, height, z); its spline is hidden until the road is edited.
	RoadBase* addRoad(f32 x, f32 z, f32 height, u32 markers = 3)
	{
		CatmullRom* spline = new CatmullRom(view.scene()->getRootSceneNode(), view.scene(), 0);
		spline->drop();
		for (u32 i = 0; i < markers; ++i)
			spline->addControlPoint(core::vector3df(x - 10 + 20.f * i / (markers - 1), height, z),
				core::vector3df(0, 1, 0));
		Road* road = new Road(view.scene()->getRootSceneNode(), view.scene(), 0, spline, "RoadMesh_1");
		road->drop();
		road->setWidth(200.f); // the widest a track file keeps
		road->setWireFrame(false); // solid roads carry the triangle selector picking needs
		spline->setVisible(false);
		host.roads.push_back(road);
		return road;
	}
	static NodeList markersOf(RoadBase* road)
	{
		NodeList out;
		for (u32 i = 0; scene::ISceneNode* m = road->getSpline()->getNode(i); ++i)
			out.push_back(m);
		return out;
	}
	static scene::ISceneNode* marker(RoadBase* road, u32 i) { return road->getSpline()->getNode(i); }

	TopDownScene view;
	MouseState mouse;
	KeyState keys;
	Host host;
	Selection selection;
};
} // namespace

TEST_F(SelectionTest, ClicksOnObjectsSelectToggleAndReplace)
{
	scene::ISceneNode* a = view.addCube(core::vector3df(-30, 0, 0), 8193);
	scene::ISceneNode* b = view.addCube(core::vector3df(30, 0, 0), 8194);

	click(a->getPosition());
	EXPECT_EQ(selection.getSelection(), NodeList{a});
	EXPECT_TRUE(showsBox(a));

	click(b->getPosition(), true); // Shift adds
	EXPECT_EQ(selection.getSelection(), (NodeList{a, b}));

	click(a->getPosition(), true); // Shift on a selected object removes it
	EXPECT_EQ(selection.getSelection(), NodeList{b});
	EXPECT_FALSE(showsBox(a));

	click(a->getPosition()); // without Shift the click replaces the selection
	EXPECT_EQ(selection.getSelection(), NodeList{a});
	EXPECT_FALSE(showsBox(b));

	click(core::vector3df(0, 0, 50)); // empty ground
	EXPECT_TRUE(selection.isEmpty());
	EXPECT_FALSE(showsBox(a));

	click(core::vector3df(0, 0, 50), true); // empty ground with Shift keeps what there is
	EXPECT_TRUE(selection.isEmpty());
}

TEST_F(SelectionTest, OnlyNodesWithTheObjectBitAndVisibleArePicked)
{
	scene::ISceneNode* terrainLike = view.addCube(core::vector3df(-30, 0, 0), 1, 10.f);
	scene::ISceneNode* hidden = view.addCube(core::vector3df(30, 0, 0), 8195);
	hidden->setVisible(false);
	click(terrainLike->getPosition());
	click(hidden->getPosition());
	EXPECT_TRUE(selection.isEmpty());
}

TEST_F(SelectionTest, NoClickNoChange)
{
	scene::ISceneNode* a = view.addCube(core::vector3df(0, 0, 0), 8193);
	selection.toggle(a);
	mouse.x = 0;
	mouse.y = 0;
	selection.update(SceneId::ObjectMask);
	EXPECT_EQ(selection.getSelection(), NodeList{a});
}

TEST_F(SelectionTest, AClickOnAnObjectOverARoadSelectsTheObject)
{
	addRoad(200, 200, 0); // the drive line, out of the way
	RoadBase* road = addRoad(0, 0, 0);
	scene::ISceneNode* object = view.addCube(core::vector3df(5, 0, 5), 8193);
	click(object->getPosition());
	EXPECT_EQ(selection.getSelection(), NodeList{object});
	EXPECT_EQ(host.selectedRoad, nullptr);

	click(core::vector3df(-10, 0, -10)); // the road alone
	EXPECT_EQ(host.selectedRoad, road);
	EXPECT_TRUE(host.roadEditing);
	EXPECT_EQ(selection.getSelection(), markersOf(road));
	for (scene::ISceneNode* m : markersOf(road))
		EXPECT_TRUE(showsBox(m));
	EXPECT_FALSE(showsBox(object));
}

TEST_F(SelectionTest, OfOverlappingRoadsTheOneHitNearerTheCameraWinsWhateverTheirOrder)
{
	addRoad(200, 200, 0); // the drive line, out of the way
	RoadBase* low = addRoad(0, 0, 0);
	RoadBase* high = addRoad(10, 0, 5);
	RoadBase* higher = addRoad(-10, 0, 2);
	const core::vector3df overlap(0, 0, 0); // under all three
	for (int order = 0; order < 2; ++order)
	{
		host.roads = order == 0 ? std::vector<RoadBase*>{host.roads[0], low, higher, high}
			: std::vector<RoadBase*>{host.roads[0], high, higher, low};
		host.selectRoad(nullptr);
		host.setRoadEditing(false);
		click(overlap);
		EXPECT_EQ(host.selectedRoad, high) << "order " << order;
	}
	host.selectRoad(nullptr);
	host.setRoadEditing(false);
	click(core::vector3df(-15, 0, 0)); // only `higher` and `low` reach there
	EXPECT_EQ(host.selectedRoad, higher);
}

TEST_F(SelectionTest, TheDriveLineIsNeverPickedByClicking)
{
	RoadBase* driveLine = addRoad(0, 0, 10);
	click(core::vector3df(0, 0, 0));
	EXPECT_EQ(host.selectedRoad, nullptr);
	EXPECT_TRUE(selection.isEmpty());
	// a road under it is hit through it
	RoadBase* road = addRoad(0, 0, 0);
	click(core::vector3df(0, 0, 0));
	EXPECT_EQ(host.selectedRoad, road);
	EXPECT_NE(host.selectedRoad, driveLine);
}

TEST_F(SelectionTest, WithRoadEditingOnAClickOnAnObjectEndsRoadEditingAndSelectsItAlone)
{
	addRoad(200, 200, 0);
	RoadBase* road = addRoad(0, 0, 0);
	scene::ISceneNode* object = view.addCube(core::vector3df(60, 0, 0), 8193);
	host.selectRoad(road);
	selection.selectRoadPoints(road);
	ASSERT_EQ(selection.getPoints().size(), 3u);

	click(object->getPosition(), true); // even with Shift the markers go
	EXPECT_FALSE(host.roadEditing);
	EXPECT_EQ(selection.getSelection(), NodeList{object});
	for (scene::ISceneNode* m : markersOf(road))
		EXPECT_FALSE(showsBox(m));
}

TEST_F(SelectionTest, WithRoadEditingOnMarkersAreToggledAndRoadEditingStays)
{
	addRoad(200, 200, 0);
	RoadBase* road = addRoad(0, 50, 0);
	host.selectRoad(road);
	// seen from above, a point's normal marker sits on top of its position marker
	auto normalMarker = [](scene::ISceneNode* position) {
		for (scene::ISceneNode* child : position->getChildren())
			if (child->getID() == position->getID() + 1)
				return child;
		return static_cast<scene::ISceneNode*>(nullptr);
	};
	scene::ISceneNode* second = normalMarker(marker(road, 1));
	scene::ISceneNode* third = normalMarker(marker(road, 2));
	click(marker(road, 1)->getAbsolutePosition());
	EXPECT_TRUE(host.roadEditing);
	EXPECT_EQ(selection.getSelection(), NodeList{second});
	click(marker(road, 2)->getAbsolutePosition(), true);
	EXPECT_EQ(selection.getPoints(), (NodeList{second, third}));
	click(marker(road, 1)->getAbsolutePosition(), true);
	EXPECT_EQ(selection.getPoints(), NodeList{third});
	EXPECT_EQ(host.selectedRoad, road);
}

TEST_F(SelectionTest, ObjectsAndPointsAreSplitByIdKeepingTheOrder)
{
	scene::ISceneNode* p1 = view.addCube(core::vector3df(0, 0, 0), 0x3000);
	scene::ISceneNode* o1 = view.addCube(core::vector3df(0, 0, 0), 0x2FFF);
	scene::ISceneNode* p2 = view.addCube(core::vector3df(0, 0, 0), 0x3005);
	scene::ISceneNode* o2 = view.addCube(core::vector3df(0, 0, 0), 0x2001);
	for (scene::ISceneNode* n : {p1, o1, p2, o2})
		selection.toggle(n);
	EXPECT_EQ(selection.getSelection(), (NodeList{p1, o1, p2, o2}));
	EXPECT_EQ(selection.getObjects(), (NodeList{o1, o2}));
	EXPECT_EQ(selection.getPoints(), (NodeList{p1, p2}));
	// the copies are the caller's
	NodeList copy = selection.getSelection();
	copy.clear();
	EXPECT_EQ(selection.getSelection().size(), 4u);
}

TEST_F(SelectionTest, SelectingRoadPointsReplacesTheSelectionAndItsBoxes)
{
	addRoad(200, 200, 0);
	RoadBase* road = addRoad(0, 0, 0, 4);
	scene::ISceneNode* object = view.addCube(core::vector3df(60, 0, 0), 8193);
	selection.toggle(object);
	selection.selectRoadPoints(road);
	EXPECT_EQ(selection.getPoints().size(), 4u);
	EXPECT_TRUE(selection.getObjects().empty());
	EXPECT_FALSE(showsBox(object)); // it is no longer selected, so it no longer looks it
	selection.selectRoadPoints(road); // again: the same markers, still shown
	EXPECT_EQ(selection.getPoints().size(), 4u);
	EXPECT_TRUE(showsBox(marker(road, 0)));
}

TEST_F(SelectionTest, ANodeTakenOutOfTheSceneStaysValidWhileSelected)
{
	scene::ISceneNode* object = view.addCube(core::vector3df(0, 0, 0), 8193);
	selection.toggle(object);
	object->remove(); // e.g. a dropped command removed it for good
	EXPECT_EQ(object->getReferenceCount(), 1);
	selection.clear(); // switches its box off and lets it go, without a dangling pointer
	EXPECT_TRUE(selection.isEmpty());
}
