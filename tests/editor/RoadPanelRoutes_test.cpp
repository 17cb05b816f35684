/*
 * Works the road panel's buttons, bars, boxes and list through RoadPanelRoutes and checks what
 * reaches the track, the view and the undo history. A helper sets a widget first and then sends
 * its event, because the routes read the new value from the panel; clicks in the 3D view go
 * through the fixture's frame step. The routes and the view share one document, so an undo made in
 * the view has to show in the panel too. A mouse press told to the routes starts a new drag, and
 * the bar moves that follow it join into one undo step.
 */
#include "../viewport/NullScene.h"

#include "base/GuiIds.h"
#include "base/ITextureSubscriber.h"
#include "editor/RoadPanelRoutes.h"
#include "gui/RoadPanel.h"
#include "roads/CheckLineList.h"
#include "roads/Bezier.h"
#include "roads/DriveLine.h"
#include "roads/Spline.h"
#include "roads/Road.h"
#include "roads/CatmullRom.h"
#include "terrain/Terrain.h"
#include "commands/CmdHistory.h"
#include "track/NewRoadTexture.h"
#include "track/Track.h"
#include "viewport/Selection.h"
#include "viewport/Viewport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using namespace irr;

namespace
{
//! The road panel on a window of its own, wired to the real 3D view on the null
//! driver, with a new track open. Texture requests are recorded.
class RoadPanelRoutesTest : public testing::Test
{
protected:
	// The order matters: the routes need the view and the panel, and the track comes last, so the
	// routes have to be told of its roads by hand.
	RoadPanelRoutesTest()
	{
		owned = std::make_unique<Viewport>(s.camera, &s.mouse, &s.keys, NullScene::ModelName, document);
		view = owned.get();
		view->setDialogOpen(false);
		s.scene()->setActiveCamera(s.camera);
		gui::IGUIEnvironment* gui = s.device()->getGUIEnvironment();
		window = gui->addWindow(core::recti(1030, 50, 1280, 720), false, L"Road", nullptr, GuiId::RoadTab);
		panel = new RoadPanel(window, gui, "no-icons/");
		// Stands in for opening the texture selector: the test only notes who asked.
		routes = new RoadPanelRoutes(view, document, panel, [this](ITextureSubscriber* to) { requests.push_back(to); });
		track = new Track(s.scene(), 50, 50);
		// The document owns the track from here on; the fixture's own pointer is just for looking.
		EXPECT_TRUE(document.setTrack(std::unique_ptr<Track>(track)));
		routes->roadsChanged(); // as the editor does for a new track
		s.frame();
	}
	// The routes go first because they were given the view and the panel, which must still exist
	// while they are torn down.
	~RoadPanelRoutesTest() override
	{
		delete routes;
		owned.reset();
		delete panel;
	}

	// One step of the view with the mouse at this place. With the button down each such step
	// counts as a click of its own, so no release is needed between two clicks.
	void frame(s32 x, s32 y, bool left = false)
	{
		s.mouse.x = x;
		s.mouse.y = y;
		s.mouse.leftPressed = left;
		view->animate(20);
		s.frame();
	}
	//! A GUI event of the panel's element with this ID, as the environment sends it.
	bool event(s32 id, gui::EGUI_EVENT_TYPE type)
	{
		// Zeroed first, so the fields not set here are null. The search for the ID goes down into
		// nested elements.
		SEvent::SGUIEvent e = {};
		e.Caller = window->getElementFromId(id, true);
		e.EventType = type;
		return routes->guiEvent(e);
	}
	// Setting the position from code sends no event, so one is sent here. The result tells whether
	// the routes took it.
	bool moveBar(s32 id, s32 pos)
	{
		panel->getBar(id)->setPos(pos);
		return event(id, gui::EGET_SCROLL_BAR_CHANGED);
	}
	void check(s32 id, bool on)
	{
		static_cast<gui::IGUICheckBox*>(window->getElementFromId(id, true))->setChecked(on);
		event(id, gui::EGET_CHECKBOX_CHANGED);
	}
	// Index 0 is the drive line; roads follow from 1 on.
	void selectInList(s32 index)
	{
		panel->getRoadList()->setSelected(index);
		event(GuiId::RoadList, gui::EGET_COMBO_BOX_CHANGED);
	}
	std::vector<std::wstring> listItems() const
	{
		std::vector<std::wstring> items;
		for (u32 i = 0; i < panel->getRoadList()->getItemCount(); ++i)
			items.push_back(panel->getRoadList()->getItem(i));
		return items;
	}
	//! Creates a road from the panel and fixes three points with clicks.
	Road* roadWithThreePoints()
	{
		// Creating a road also starts placing its points, so the clicks below need no other button
		// first.
		EXPECT_TRUE(routes->buttonClicked(GuiId::CreateRoad));
		Road* road = dynamic_cast<Road*>(view->getActiveRoad());
		frame(600, 300, true);
		// Four steps give three points: the first step, at the same place, fixes none, and the
		// next three fix one each.
		frame(600, 300, true);
		frame(700, 350, true);
		frame(800, 400, true);
		// Ends the placing, so the point that still follows the mouse isn't counted.
		routes->buttonClicked(GuiId::FinishPoints);
		return road;
	}
	u32 points(RoadBase* road) const { return road->getSpline()->getPointCount(); }

	// Declared first and so destroyed last: the document and its track go while the device still
	// exists.
	NullScene s;
	//! outlives the view, which the fixture destroys first
	TrackDocument document;
	std::unique_ptr<Viewport> owned;
	Viewport* view = nullptr;
	gui::IGUIWindow* window = nullptr;
	RoadPanel* panel = nullptr;
	RoadPanelRoutes* routes = nullptr;
	Track* track = nullptr;
	std::vector<ITextureSubscriber*> requests;
};
} // namespace

TEST_F(RoadPanelRoutesTest, CreatingARoadSelectsItProposesTheNextNameAndUndoes)
{
	// A new track already has its drive line, so the first road created gets index 1.
	EXPECT_EQ(listItems(), (std::vector<std::wstring>{L"DriveLine"}));
	EXPECT_EQ(panel->getName(), L"RoadMesh_1");
	panel->getSplineTypeBox()->setSelected(1);
	ASSERT_TRUE(routes->buttonClicked(GuiId::CreateRoad));
	ASSERT_EQ(track->getRoads().size(), 2u);
	RoadBase* road = track->getRoads()[1];
	EXPECT_STREQ(road->getName(), "RoadMesh_1");
	EXPECT_NE(dynamic_cast<CatmullRom*>(road->getSpline()), nullptr);
	EXPECT_EQ(view->getActiveRoad(), road);
	EXPECT_EQ(view->getState(), ViewportState::PlaceRoadPoint);
	EXPECT_EQ(listItems(), (std::vector<std::wstring>{L"DriveLine", L"RoadMesh_1"}));
	EXPECT_EQ(panel->getSelectedIndex(), 1);
	EXPECT_EQ(panel->getName(), L"RoadMesh_2");

	// Undo also frees the name, so the panel proposes RoadMesh_1 again.
	view->undo(); // the creation
	EXPECT_EQ(listItems(), (std::vector<std::wstring>{L"DriveLine"}));
	EXPECT_EQ(panel->getSelectedIndex(), 0);
	EXPECT_EQ(panel->getName(), L"RoadMesh_1");
	view->redo();
	EXPECT_EQ(listItems(), (std::vector<std::wstring>{L"DriveLine", L"RoadMesh_1"}));
	EXPECT_EQ(panel->getSelectedIndex(), 1);
	// The same object comes back, not a copy, so pointers to the road stay good across undo and
	// redo.
	EXPECT_EQ(view->getActiveRoad(), road);

	// a Bezier road from the first kind
	panel->getSplineTypeBox()->setSelected(0);
	routes->buttonClicked(GuiId::CreateRoad);
	EXPECT_NE(dynamic_cast<Bezier*>(track->getRoads()[2]->getSpline()), nullptr);
	EXPECT_EQ(panel->getName(), L"RoadMesh_3");
}

TEST_F(RoadPanelRoutesTest, TheWidthAndDetailBarsSetTheSelectedRoadAsOneUndoStepPerPress)
{
	Road* road = roadWithThreePoints();
	ASSERT_NE(road, nullptr);
	const std::size_t steps = document.getHistory().size();
	routes->mousePressed();
	EXPECT_TRUE(moveBar(GuiId::WidthBar, 1));
	// On a road the bar's position is five times the width: 1 gives 0.2 and 400 gives 80.
	EXPECT_FLOAT_EQ(road->getWidth(), 0.2f);
	EXPECT_TRUE(moveBar(GuiId::WidthBar, 400));
	EXPECT_FLOAT_EQ(road->getWidth(), 80.f);
	EXPECT_EQ(document.getHistory().size(), steps + 1) << "one drag, one step";
	routes->mousePressed();
	moveBar(GuiId::DetailBar, 50);
	// The detail bar counts hundredths, so 50 gives 0.5.
	EXPECT_FLOAT_EQ(road->getDetail(), 0.5f);
	EXPECT_EQ(document.getHistory().size(), steps + 2);

	view->undo();
	EXPECT_FLOAT_EQ(road->getDetail(), 0.25f);
	EXPECT_FLOAT_EQ(road->getWidth(), 80.f);
	view->undo();
	// Back to the width before the press, not to the 0.2 the drag passed through.
	EXPECT_FLOAT_EQ(road->getWidth(), 16.f);
	view->redo();
	EXPECT_FLOAT_EQ(road->getWidth(), 80.f);
	// after an undo the next move is a step of its own, not part of the undone one
	moveBar(GuiId::WidthBar, 10);
	// 10 / 5 = 2. No press was told before this move, so it is the undo that ended the earlier
	// drag.
	EXPECT_FLOAT_EQ(road->getWidth(), 2.f);
	view->undo();
	EXPECT_FLOAT_EQ(road->getWidth(), 80.f);

	// the bars act on the road selected in the list, the drive line too, whose
	// width the bar gives in metres
	selectInList(0);
	routes->mousePressed();
	moveBar(GuiId::WidthBar, 100);
	// The drive line's bar counts tenths of a metre, so 100 is 10 m here, where on a road it would
	// be 20.
	EXPECT_FLOAT_EQ(track->getDriveLine()->getWidth(), 10.f);
	EXPECT_FLOAT_EQ(road->getWidth(), 80.f);
}

TEST_F(RoadPanelRoutesTest, TheDriveLinesWidthBarShowsMetresInFineStepsAndEachDragIsOneStep)
{
	Road* road = roadWithThreePoints();
	ASSERT_NE(road, nullptr);
	// a road's bar: its scale of the outline, and beside it the width across
	EXPECT_EQ(panel->getBar(GuiId::WidthBar)->getPos(), 80);
	char across[32];
	// The text shows the measured width of the outline, which is not the scale of 16 that the bar
	// stands for.
	std::snprintf(across, sizeof across, "%.1f m", static_cast<double>(road->outlineWidth()));
	EXPECT_EQ(panel->getWidthText(), core::stringw(across));

	selectInList(0);
	DriveLine* line = track->getDriveLine();
	EXPECT_EQ(panel->getBar(GuiId::WidthBar)->getPos(), 40) << "the drive line's 4 m";
	EXPECT_EQ(panel->getWidthText(), core::stringw(L"4.0 m"));
	const std::size_t steps = document.getHistory().size();
	routes->mousePressed();
	// a drag through positions a pixel apart: half a metre each
	for (s32 pos : {45, 50, 55, 121})
		moveBar(GuiId::WidthBar, pos);
	// 121 / 10 = 12.1, which the bar's coarser scale for roads could not give in metres.
	EXPECT_FLOAT_EQ(line->getWidth(), 12.1f);
	EXPECT_EQ(panel->getWidthText(), core::stringw(L"12.1 m"));
	EXPECT_EQ(document.getHistory().size(), steps + 1) << "one drag, one step";
	routes->mousePressed();
	moveBar(GuiId::WidthBar, 60);
	EXPECT_EQ(document.getHistory().size(), steps + 2);
	view->undo();
	// The second drag is taken back whole, to where the first one ended; the stops at 4.5, 5 and
	// 5.5 m are no steps of their own.
	EXPECT_FLOAT_EQ(line->getWidth(), 12.1f);
	view->undo();
	EXPECT_FLOAT_EQ(line->getWidth(), 4.f);
	EXPECT_FLOAT_EQ(road->getWidth(), 16.f) << "the road kept its own";
}

TEST_F(RoadPanelRoutesTest, ANewRoadStartsWithTheTextureItIsGivenAndSolid)
{
	video::ITexture* grey = NewRoadTexture::plainGrey(s.scene()->getVideoDriver());
	ASSERT_NE(grey, nullptr);
	// Swaps the fixture's routes for some with a source of textures. The destructor deletes
	// whichever routes the member points to at the end.
	delete routes;
	routes = new RoadPanelRoutes(view, document, panel, nullptr, [grey] { return grey; });
	ASSERT_TRUE(routes->buttonClicked(GuiId::CreateRoad));
	Road* road = dynamic_cast<Road*>(view->getActiveRoad());
	ASSERT_NE(road, nullptr);
	EXPECT_EQ(road->getTexture(), grey);
	EXPECT_FALSE(road->getMaterial(0).Wireframe);
	EXPECT_EQ(road->getTextureName(), core::stringc(NewRoadTexture::PlainName));

	// without one the road stays bare, as before
	delete routes;
	// No texture source is given this time, and a road must still be created.
	routes = new RoadPanelRoutes(view, document, panel);
	ASSERT_TRUE(routes->buttonClicked(GuiId::CreateRoad));
	road = dynamic_cast<Road*>(view->getActiveRoad());
	ASSERT_NE(road, nullptr);
	EXPECT_EQ(road->getTexture(), nullptr);
}

TEST_F(RoadPanelRoutesTest, TheTextureBarsChangeARoadButNothingOnTheDriveLine)
{
	Road* road = roadWithThreePoints();
	struct
	{
		s32 id, pos;
	} bars[] = {{GuiId::RepeatUBar, 3}, {GuiId::RepeatVBar, 40}, {GuiId::OffsetUBar, 5}, {GuiId::OffsetVBar, 10}};
	selectInList(0);
	const std::size_t steps = document.getHistory().size();
	for (const auto& b : bars)
	{
		routes->mousePressed();
		// The routes take the event even for the drive line, so a true result doesn't mean that
		// something changed.
		EXPECT_TRUE(moveBar(b.id, b.pos)) << b.id;
	}
	EXPECT_EQ(document.getHistory().size(), steps) << "the drive line has no texture mapping";
	EXPECT_EQ(road->getTexRepeatU(), 1u);
	EXPECT_EQ(road->getTexRepeatV(), 10u);

	selectInList(1);
	for (const auto& b : bars)
	{
		routes->mousePressed();
		moveBar(b.id, b.pos);
	}
	EXPECT_EQ(road->getTexRepeatU(), 3u);
	EXPECT_EQ(road->getTexRepeatV(), 40u);
	// The offset bars count twentieths: 5 / 20 = 0.25 and 10 / 20 = 0.5. The repeat bars give
	// their position as it is.
	EXPECT_FLOAT_EQ(road->getTexOffsetU(), 0.25f);
	EXPECT_FLOAT_EQ(road->getTexOffsetV(), 0.5f);
	// Four bars with a press before each make four steps.
	EXPECT_EQ(document.getHistory().size(), steps + 4);
	view->undo();
	view->undo();
	// The two undos take back the V offset and then the U offset; the repeats were set earlier and
	// stay.
	EXPECT_FLOAT_EQ(road->getTexOffsetU(), 0.f);
	EXPECT_EQ(road->getTexRepeatV(), 40u);
}

TEST_F(RoadPanelRoutesTest, TheCheckBoxesSetTheEditedRoadAndFollowItsUndo)
{
	Road* road = roadWithThreePoints();
	view->selectRoad(road);
	check(GuiId::ClosedRoad, true);
	EXPECT_TRUE(road->closed);
	check(GuiId::SwapUV, true);
	EXPECT_TRUE(road->swapUV);
	// the first vertex's coordinates change places
	const video::S3DVertex2TCoords& v = static_cast<video::S3DVertex2TCoords*>(
		road->getMeshBuffer()->getVertexBuffer().getData())[1];
	EXPECT_FLOAT_EQ(v.TCoords.X, road->getTexOffsetV());
	// Steps come back newest first: the swap, then the closing. The boxes must follow, though
	// nobody clicked them.
	view->undo();
	EXPECT_FALSE(road->swapUV);
	EXPECT_FALSE(panel->isSwapUV());
	EXPECT_TRUE(panel->isClosed());
	view->undo();
	EXPECT_FALSE(road->closed);
	EXPECT_FALSE(panel->isClosed());

	// choosing another road shows its own flags
	road->closed = true;
	// The flag was set on the road directly, with no event and no undo step, so the panel can
	// learn of it only when the road is chosen again.
	selectInList(0);
	EXPECT_EQ(view->getActiveRoad(), track->getDriveLine());
	EXPECT_FALSE(panel->isClosed());
	selectInList(1);
	EXPECT_EQ(view->getActiveRoad(), road);
	EXPECT_TRUE(panel->isClosed());
}

TEST_F(RoadPanelRoutesTest, TextureAsksTheSelectorForTheSelectedRoadButNeverForTheDriveLine)
{
	Road* road = roadWithThreePoints();
	selectInList(0);
	// The button counts as handled even though no request is made.
	EXPECT_TRUE(routes->buttonClicked(GuiId::RoadTexture));
	EXPECT_TRUE(requests.empty());
	selectInList(1);
	routes->buttonClicked(GuiId::RoadTexture);
	ASSERT_EQ(requests.size(), 1u);
	EXPECT_EQ(requests[0], static_cast<ITextureSubscriber*>(road));
}

TEST_F(RoadPanelRoutesTest, AddInsertAndFinishPlacePointsOnTheEditedRoad)
{
	Road* road = roadWithThreePoints();
	ASSERT_EQ(points(road), 3u);
	EXPECT_EQ(view->getState(), ViewportState::Select);
	const core::vector3df first = road->getSpline()->getControlPoint(0).pos;
	const core::vector3df last = road->getSpline()->getControlPoint(2).pos;

	// inserting: a point near the first goes beside it, not after the last
	routes->buttonClicked(GuiId::InsertPoint);
	EXPECT_EQ(view->getState(), ViewportState::PlaceRoadPoint);
	EXPECT_TRUE(view->isRoadEditing());
	// Lets a point appear under the mouse before the click that fixes it.
	frame(590, 295);
	frame(590, 295, true);
	routes->buttonClicked(GuiId::FinishPoints);
	ASSERT_EQ(points(road), 4u);
	// The old last point moved from index 2 to 3, so the new one went in before it.
	EXPECT_EQ(road->getSpline()->getControlPoint(3).pos, last);
	EXPECT_NE(road->getSpline()->getControlPoint(0).pos, first) << "a new point heads the road";

	// switching while a point follows the mouse: that point goes the new way
	routes->buttonClicked(GuiId::InsertPoint);
	frame(590, 295);
	// Pressed while the inserted point is still loose. From here that point belongs after the last
	// one.
	routes->buttonClicked(GuiId::AddPoint);
	frame(590, 295);
	frame(590, 295, true);
	routes->buttonClicked(GuiId::FinishPoints);
	ASSERT_EQ(points(road), 5u);
	// Still at index 3 with five points, so the new one took index 4.
	EXPECT_EQ(road->getSpline()->getControlPoint(3).pos, last);
	view->undo();
	EXPECT_EQ(points(road), 4u);
}

TEST_F(RoadPanelRoutesTest, AttachCheckLineAndTheOtherButtonsReachTheView)
{
	Road* road = roadWithThreePoints();
	EXPECT_TRUE(routes->buttonClicked(GuiId::AttachToDriveLine));
	// laid along the road's course, as one step
	EXPECT_GT(points(track->getDriveLine()), 3u);
	view->undo();
	// The drive line had no points before, and one undo takes all the laid ones away.
	EXPECT_EQ(points(track->getDriveLine()), 0u);
	EXPECT_EQ(points(road), 3u);

	EXPECT_TRUE(routes->buttonClicked(GuiId::Checkline));
	EXPECT_EQ(view->getState(), ViewportState::PlaceCheckline);
	frame(500, 300);
	frame(500, 300, true);
	// A check line takes two clicks, one for each end, and is kept after the second.
	frame(600, 300, true);
	EXPECT_EQ(view->getCheckLines()->keptLines().size(), 1u);
	view->undo();
	EXPECT_TRUE(view->getCheckLines()->keptLines().empty());

	EXPECT_TRUE(routes->buttonClicked(GuiId::CrossSection));
	// False means the button isn't the road panel's, so the caller can offer it to others.
	EXPECT_FALSE(routes->buttonClicked(GuiId::Save));
	EXPECT_FALSE(routes->buttonClicked(GuiId::Banana));
	// events of other elements are not the panel's
	SEvent::SGUIEvent other = {};
	other.Caller = nullptr;
	other.EventType = gui::EGET_SCROLL_BAR_CHANGED;
	EXPECT_FALSE(routes->guiEvent(other));
	EXPECT_FALSE(event(GuiId::RoadList, gui::EGET_COMBO_BOX_CHANGED)) << "the list keeps its event";
}

TEST_F(RoadPanelRoutesTest, FitTerrainShapesTheGroundUnderTheEditedRoadButNeverUnderTheDriveLine)
{
	Terrain* terrain = view->getTerrain();
	// Level ground at a known height, so that a vertex moved by the fit can be told by a plain
	// comparison.
	for (u32 z = 0; z < terrain->getNZ(); ++z)
		for (u32 x = 0; x < terrain->getNX(); ++x)
			terrain->vertex(x, z).Pos.Y = 3.f;
	view->selectDriveLine();
	const std::size_t entries = document.getHistory().size();
	EXPECT_TRUE(routes->buttonClicked(GuiId::FitTerrain));
	EXPECT_EQ(document.getHistory().size(), entries) << "the drive line shapes nothing";

	roadWithThreePoints();
	const std::size_t withRoad = document.getHistory().size();
	EXPECT_TRUE(routes->buttonClicked(GuiId::FitTerrain));
	// However many vertices move, the fit is one step.
	EXPECT_EQ(document.getHistory().size(), withRoad + 1);
	u32 fitted = 0;
	for (u32 z = 0; z < terrain->getNZ(); ++z)
		for (u32 x = 0; x < terrain->getNX(); ++x)
			fitted += terrain->vertex(x, z).Pos.Y != 3.f ? 1 : 0;
	EXPECT_GT(fitted, 0u) << "the ground under the road was fitted to it";
	view->undo();
	// Compared exactly, without a tolerance: undo has to bring back the very heights.
	for (u32 z = 0; z < terrain->getNZ(); ++z)
		for (u32 x = 0; x < terrain->getNX(); ++x)
			ASSERT_EQ(terrain->vertex(x, z).Pos.Y, 3.f);
}

TEST_F(RoadPanelRoutesTest, DeletingAWholeRoadTakesItOutOfTheListAndUndoBringsItBack)
{
	Road* road = roadWithThreePoints();
	routes->buttonClicked(GuiId::CreateRoad);
	routes->buttonClicked(GuiId::FinishPoints);
	ASSERT_EQ(listItems(), (std::vector<std::wstring>{L"DriveLine", L"RoadMesh_1", L"RoadMesh_2"}));
	// The second road was the one being edited, so the first has to be chosen before it is
	// deleted.
	selectInList(1);
	view->getSelection().selectRoadPoints(road);
	view->deleteSelection();
	EXPECT_EQ(listItems(), (std::vector<std::wstring>{L"DriveLine", L"RoadMesh_2"}));
	EXPECT_EQ(panel->getSelectedIndex(), 0) << "the drive line is edited now";
	EXPECT_EQ(panel->getName(), L"RoadMesh_2");
	view->undo();
	// Undo puts the road back at the end, not in its old place, so its index changes from 1 to 2.
	EXPECT_EQ(listItems(), (std::vector<std::wstring>{L"DriveLine", L"RoadMesh_2", L"RoadMesh_1"}));
	EXPECT_EQ(view->getActiveRoad(), road);
	EXPECT_EQ(panel->getSelectedIndex(), 2);
}

TEST_F(RoadPanelRoutesTest, TheDetailBarGoesBackWhenTheTracksBudgetRefusesItsDetail)
{
	// a very fine road takes most of the track's vertex budget: 200 points at detail
	// 0.0025 and 12 outline points take 955 212 of its 1 048 576 vertices, so a
	// second road of 200 points takes no detail below 0.0256
	Road* fine = static_cast<Road*>(track->createRoad(SplineKind::CatmullRom, "fine"));
	for (int p = 0; p < 200; ++p)
		fine->getSpline()->addControlPoint(core::vector3df(10.f * p, 0, (p % 2) * 3.f), core::vector3df(0, 1, 0));
	// The call tells whether the budget allows the detail. It must succeed here, or the later
	// refusals would prove nothing.
	ASSERT_TRUE(fine->setDetail(0.0025f));
	Road* road = roadWithThreePoints();
	ASSERT_NE(road, nullptr);
	// 197 more points and the three clicked ones make 200.
	for (int p = 0; p < 197; ++p)
		road->getSpline()->addControlPoint(core::vector3df(10.f * p, 5, (p % 2) * 3.f), core::vector3df(0, 1, 0));
	// The points went straight into the spline, past the view and the history, so the road's mesh
	// has to be brought up to date by hand.
	road->refresh();
	// The drive line is 0, the fine road 1 and the clicked road 2.
	selectInList(2);
	const std::size_t steps = document.getHistory().size();
	gui::IGUIScrollBar* bar = panel->getBar(GuiId::DetailBar);

	const struct
	{
		const char* what;
		bool press; //!< a new press before the move
		s32 pos;
		f32 detail; //!< the road's detail afterwards
		// Counted from before the first move, not from the move before.
		std::size_t newSteps;
	} moves[] = {
		{"a detail past the budget", true, 2, 0.25f, 0},
		{"one within it", true, 5, 0.05f, 1},
		{"past it in the same drag", false, 2, 0.05f, 1},
		{"within it again in that drag", false, 10, 0.1f, 1},
	};
	for (const auto& m : moves)
	{
		if (m.press)
			routes->mousePressed();
		// The fine road leaves 93 364 vertices. Position 2 asks for detail 0.02, which is 50
		// sections for each of 199 spans: 9951 sections of 12 points, or 119 412 vertices, too
		// many. Position 5 needs 3981 sections, or 47 772 vertices, and fits.
		moveBar(GuiId::DetailBar, m.pos);
		EXPECT_FLOAT_EQ(road->getDetail(), m.detail) << m.what;
		// After a refusal the bar must show the detail the road kept, so 25 and not 2 after the
		// first move. Rounding guards against a float product just below a whole number.
		EXPECT_EQ(bar->getPos(), static_cast<s32>(std::lround(m.detail * 100.f))) << m.what;
		// A refused move adds no step and doesn't end the drag either, so the last move still
		// joins the step made by the second.
		EXPECT_EQ(document.getHistory().size(), steps + m.newSteps) << m.what;
	}
}
