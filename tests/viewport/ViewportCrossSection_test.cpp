// The 3D view with the cross-section editor open: opening and leaving, the undo step,
// the idle camera, and the spheres dragged with the ordinary tools.
#include "NullScene.h"

#include "base/GuiIds.h"
#include "commands/CmdHistory.h"
#include "roads/CrossSectionEditor.h"
#include "roads/Spline.h"
#include "roads/Road.h"
#include "track/Track.h"
#include "viewport/Selection.h"
#include "viewport/Viewport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace irr;
using core::vector2df;
using core::vector3df;

namespace
{
// Fixture for the outline editor inside a live view: scene, document, a track whose one extra road
// is active, and an editor that is still closed. Tests open and close it with toggleCrossSection,
// whose argument matters on leaving: true saves the outline, false drops the edits.
class ViewportCrossSection : public ::testing::Test
{
protected:
	// The view gets its editor before the document gets a track, and the road is built and
	// selected last, so each test starts with a road the editor can open for.
	ViewportCrossSection()
	{
		owned = std::make_unique<Viewport>(s.camera, &s.mouse, &s.keys, NullScene::ModelName, doc);
		view = owned.get();
		s.scene()->setActiveCamera(s.camera);
		view->setDialogOpen(false);
		editor.reset(new CrossSectionEditor(s.scene()));
		view->setCrossSectionEditor(editor.get());
		track = new Track(s.scene(), 100.f, 100.f);
		// Ownership passes to the document here; `track` and `road` stay behind as plain
		// observers, to be used only until the document is closed.
		EXPECT_TRUE(doc.setTrack(std::unique_ptr<Track>(track)));
		road = static_cast<Road*>(track->createRoad(SplineKind::CatmullRom, "RoadMesh_1"));
		for (f32 x : {10.f, 30.f, 50.f})
			road->getSpline()->addControlPoint(vector3df(x, 0, 50), vector3df(0, 1, 0));
		// The points are added straight to the spline, so the mesh that firstVertex reads has to
		// be built explicitly.
		road->refresh();
		view->selectRoad(road);
		s.frame();
	}

	//! One frame of the editor's loop with the mouse at (x, y).
	void frame(s32 x, s32 y, u32 elapsedMs = 16)
	{
		// The input is set before animate, so the view acts on it in this same frame; the scene's
		// own frame follows.
		s.mouse.x = x;
		s.mouse.y = y;
		view->animate(elapsedMs);
		s.frame();
	}
	core::position2di screenOf(u32 point) const
	{
		// Projected through the editor's camera, not s.camera: the result is only meaningful while
		// the cross-section is open and that camera is the one picking goes through.
		return s.scene()->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
			editor->getNode(point)->getAbsolutePosition(), editor->getCamera());
	}
	//! Clicks point i, then drags it with the right button by (dx, dy) pixels and
	//! confirms the move with a left click, as the move tool goes.
	void drag(u32 point, s32 dx, s32 dy, u32 elapsedMs = 16)
	{
		// Five frames run in here, so a drag lasts five times elapsedMs. A failed ASSERT leaves
		// only this helper; the calling test carries on.
		const core::position2di at = screenOf(point);
		s.mouse.leftPressed = true;
		frame(at.X, at.Y, elapsedMs);
		ASSERT_TRUE(view->getSelection().contains(editor->getNode(point))) << "point " << point;
		// the drag starts on the sphere: a pixel away from where the button went down
		s.mouse.x0 = at.X - 1;
		s.mouse.y0 = at.Y;
		s.mouse.rightHeld = true;
		frame(at.X, at.Y, elapsedMs);
		ASSERT_EQ(view->getState(), ViewportState::Transform);
		// A stop halfway makes the move arrive in two steps. An odd distance is truncated here (17
		// gives 8), but the next frame uses the full distance, so the end point is exact.
		frame(at.X + dx / 2, at.Y + dy / 2, elapsedMs);
		frame(at.X + dx, at.Y + dy, elapsedMs);
		s.mouse.rightHeld = false;
		// The right button is let go first and the left click then confirms; until that click the
		// state is still Transform.
		s.mouse.leftPressed = true;
		frame(at.X + dx, at.Y + dy, elapsedMs);
		ASSERT_EQ(view->getState(), ViewportState::Select);
	}
	vector2df point(u32 i) const
	{
		// The spheres stand around x = CentreX in the scene, while outlines are centred on 0. A
		// node at (CentreX - 2, 1) is therefore outline point (-2, 1).
		const vector3df p = editor->getNode(i)->getPosition();
		return vector2df(p.X - CrossSectionEditor::CentreX, p.Y);
	}
	vector3df firstVertex() const
	{
		// Reads the built mesh rather than the outline, to tell whether the road was really
		// rebuilt. The cast relies on the road's buffer holding two-texture-coordinate vertices.
		return static_cast<video::S3DVertex2TCoords*>(road->getMeshBuffer()->getVertexBuffer().pointer())[0].Pos;
	}

	NullScene s;
	Viewport* view = nullptr;
	// Declared after the scene, so it is destroyed before it, yet after the view, which was handed
	// a raw pointer to it.
	std::unique_ptr<CrossSectionEditor> editor;
	Track* track = nullptr;
	Road* road = nullptr;
	// last, so that they go first: the view before the document it listens to
	TrackDocument doc;
	std::unique_ptr<Viewport> owned;
};

//! 1280 pixels across 10 units
constexpr f32 PixelsPerUnit = 128.f;
// In outline units: at 128 pixels per unit this is about an eighth of a pixel, so a drag that is
// off by one whole pixel fails.
constexpr f32 Eps = 1e-3f;
} // namespace

TEST_F(ViewportCrossSection, OpensForTheActiveRoadButNeverForTheDriveLine)
{
	// With the drive line active the toggle must be refused completely: view, editor and active
	// camera all stay as they were.
	view->selectDriveLine();
	view->toggleCrossSection(false);
	EXPECT_FALSE(view->isCrossSectionOpen());
	EXPECT_FALSE(editor->isOpen());
	EXPECT_EQ(s.scene()->getActiveCamera(), s.camera);

	view->selectRoad(road);
	// Road points are selected on purpose, so that the empty selection checked below proves that
	// opening clears it.
	view->getSelection().selectRoadPoints(road);
	view->toggleCrossSection(false);
	EXPECT_TRUE(view->isCrossSectionOpen());
	EXPECT_EQ(editor->getRoad(), road);
	EXPECT_EQ(s.scene()->getActiveCamera(), editor->getCamera());
	EXPECT_TRUE(view->getSelection().isEmpty()) << "the road's points are not what is edited now";
}

TEST_F(ViewportCrossSection, LeavingWithoutSaveChangesNeitherTheRoadNorTheHistory)
{
	const core::array<vector2df> outline = road->getCrossSection();
	const vector3df vertex = firstVertex();
	const std::size_t entries = doc.getHistory().size();
	view->toggleCrossSection(false);
	// Moves the sphere directly, without a tool, so there is an unsaved edit to throw away.
	editor->getNode(0)->setPosition(vector3df(CrossSectionEditor::CentreX - 2.f, 1.f, 0.f));
	view->toggleCrossSection(false);
	EXPECT_FALSE(view->isCrossSectionOpen());
	EXPECT_FALSE(editor->isOpen());
	EXPECT_EQ(s.scene()->getActiveCamera(), s.camera);
	EXPECT_EQ(road->getCrossSection(), outline);
	EXPECT_EQ(firstVertex(), vertex);
	EXPECT_EQ(doc.getHistory().size(), entries);
}

TEST_F(ViewportCrossSection, SaveAndLeaveIsOneUndoStepForOutlineAndMesh)
{
	const core::array<vector2df> outline = road->getCrossSection();
	const vector3df vertex = firstVertex();
	const std::size_t entries = doc.getHistory().size();
	view->toggleCrossSection(false);
	editor->getNode(0)->setPosition(vector3df(CrossSectionEditor::CentreX - 2.f, 1.f, 0.f));
	// Read while the editor is still open; after the toggle this is what the road's own outline is
	// compared with.
	const core::array<vector2df> edited = editor->readPoints();
	view->toggleCrossSection(true);
	EXPECT_FALSE(view->isCrossSectionOpen());
	EXPECT_EQ(s.scene()->getActiveCamera(), s.camera);
	EXPECT_EQ(road->getCrossSection(), edited);
	const vector3df reshaped = firstVertex();
	// Guards the checks below: had the mesh not changed on saving, comparing vertices after undo
	// would prove nothing.
	EXPECT_NE(reshaped, vertex);
	EXPECT_EQ(doc.getHistory().size(), entries + 1);

	// Outline and mesh are compared after each step, since restoring the outline without
	// rebuilding the mesh would leave the two disagreeing.
	view->undo();
	EXPECT_EQ(road->getCrossSection(), outline);
	EXPECT_EQ(firstVertex(), vertex);
	view->redo();
	EXPECT_EQ(road->getCrossSection(), edited);
	EXPECT_EQ(firstVertex(), reshaped);
}

TEST_F(ViewportCrossSection, TheCameraIsIdleAndTheHistoryStillWhileOpen)
{
	view->toggleCrossSection(false);
	const f32 width = view->getCamera().getViewWidth();
	s.mouse.wheel = 3.f;
	frame(300, 300);
	EXPECT_EQ(view->getCamera().getViewWidth(), width);
	EXPECT_EQ(s.scene()->getActiveCamera(), editor->getCamera());

	// the history's steps belong to the track, which the outline's points are not part of
	const core::array<vector2df> outline = road->getCrossSection();
	// Puts a real step into the history first. Without one, undo would have nothing to do and the
	// test would pass for the wrong reason.
	road->getSpline()->getNode(0)->setPosition(vector3df(0, 0, 0));
	view->addRoadCmd(road);
	const std::size_t entries = doc.getHistory().size();
	view->undo();
	// A step back would make redo possible, so canRedo staying false shows that undo was ignored.
	EXPECT_TRUE(doc.getHistory().canUndo() && !doc.getHistory().canRedo()) << "nothing was undone";
	EXPECT_EQ(doc.getHistory().size(), entries);
	view->setState(ViewportState::Camera);
	EXPECT_EQ(view->getState(), ViewportState::Select) << "the free camera has nothing to show here";
	EXPECT_EQ(s.scene()->getActiveCamera(), editor->getCamera());

	view->toggleCrossSection(false);
	// The same wheel input as before, now with the editor closed, shows that it was the open
	// editor that held the camera still.
	s.mouse.wheel = 3.f;
	frame(300, 300);
	EXPECT_LT(view->getCamera().getViewWidth(), width) << "the camera answers again once closed";
	EXPECT_EQ(road->getCrossSection(), outline);
}

TEST_F(ViewportCrossSection, TheMoveToolDragsASphereInTheOutlinesPlaneAndRecordsNothing)
{
	view->toggleCrossSection(false);
	frame(0, 0);
	const std::size_t entries = doc.getHistory().size();
	// the view looks along -z: a drag to the left is toward the outline's +x
	drag(3, -64, -32);
	// Point 3 starts at (1/6, 0.5). 64 pixels are 0.5 units and 32 are 0.25, and screen y grows
	// downward, so it ends at about (0.667, 0.75).
	EXPECT_NEAR(point(3).X, 1.f / 6 + 64 / PixelsPerUnit, Eps);
	EXPECT_NEAR(point(3).Y, 0.5f + 32 / PixelsPerUnit, Eps);
	EXPECT_EQ(editor->getNode(3)->getPosition().Z, 0.f);
	EXPECT_NEAR(point(2).X, -1.f / 6, Eps) << "only the clicked sphere moves";
	EXPECT_EQ(doc.getHistory().size(), entries) << "the outline is recorded when saved, as one step";
	EXPECT_EQ(road->getCrossSection().size(), 12u);
	EXPECT_NEAR(road->getCrossSection()[3].X, 1.f / 6, Eps) << "the road waits for the save";
}

TEST_F(ViewportCrossSection, WithSymmetryTheMirroredPointFollowsADraggedOne)
{
	view->toggleCrossSection(false);
	editor->buttonClicked(GuiId::Symmetry);
	frame(0, 0);
	// Point 4 goes from x = 0.5 to 1.0, and its mirror, point 1, has to land on x = -1.0 at the
	// same height.
	drag(4, -64, 0);
	EXPECT_NEAR(point(4).X, 0.5f + 0.5f, Eps);
	EXPECT_NEAR(point(1).X, -1.f, Eps);
	EXPECT_NEAR(point(1).Y, 0.5f, Eps);

	// point 1 follows point 4: dragged itself, it goes back as soon as the drag moves
	drag(1, 0, 64);
	// The drag of 64 pixels down would have put point 1 at y = 0; it stays at 0.5 because its
	// position is derived from point 4.
	EXPECT_NEAR(point(1).X, -1.f, Eps);
	EXPECT_NEAR(point(1).Y, 0.5f, Eps);
}

TEST_F(ViewportCrossSection, WithAlignmentADraggedPointSnapsWithinHalfASecond)
{
	view->toggleCrossSection(false);
	editor->buttonClicked(GuiId::GridCycle);
	ASSERT_TRUE(editor->isAligned());
	frame(0, 0);
	// from y = 0.5 down by 0.13 and 0.12: to 0.37, which snaps to 0.25, and to 0.38, to 0.5
	const struct
	{
		u32 point;
		s32 pixels;
		f32 snapped;
	} rows[] = {{3, 17, 0.25f}, {4, 15, 0.5f}};
	// The two rows fall on either side of 0.375, the middle between 0.25 and 0.5: 17 pixels lead
	// to about 0.367 and 15 to about 0.383.
	for (const auto& row : rows)
	{
		// 40 frames of 16 ms make 640 ms, more than the half second a snap may take.
		for (int i = 0; i < 40; ++i)
			frame(0, 0); // past the snap of the opening
		// At 1 ms a frame the whole drag takes 5 ms, so the next check still sees the unsnapped
		// position.
		drag(row.point, 0, row.pixels, 1);
		EXPECT_NEAR(point(row.point).Y, 0.5f - static_cast<f32>(row.pixels) / PixelsPerUnit, Eps)
			<< "not snapped before its time";
		f32 waited = 0.f;
		// Stops once the point is on the grid, or after 520 ms at the latest. The exact comparison
		// below works because 0.25 and 0.5 have exact float values.
		while (waited <= 500.f && std::fabs(point(row.point).Y - row.snapped) > 1e-6f)
		{
			frame(0, 0, 20);
			waited += 20.f;
		}
		EXPECT_EQ(point(row.point).Y, row.snapped) << "point " << row.point << " after " << waited << " ms";
	}
}

TEST_F(ViewportCrossSection, PointButtonsAndClosingTheTrackLeaveNoStaleSpheres)
{
	view->toggleCrossSection(false);
	frame(0, 0);
	const core::position2di at = screenOf(0);
	s.mouse.leftPressed = true;
	frame(at.X, at.Y);
	ASSERT_FALSE(view->getSelection().isEmpty());

	// Closed with the editor open and one of its spheres selected: the view has to leave the
	// editor, drop the selection and restore its own camera by itself.
	doc.close();
	EXPECT_FALSE(view->isCrossSectionOpen());
	EXPECT_FALSE(editor->isOpen());
	EXPECT_TRUE(view->getSelection().isEmpty());
	EXPECT_EQ(s.scene()->getActiveCamera(), s.camera);
}

TEST_F(ViewportCrossSection, PointsAreOnlyEverMovedWhicheverToolIsChosen)
{
	view->toggleCrossSection(false);
	frame(0, 0);
	for (TransformKind kind : {TransformKind::Rotate, TransformKind::Scale})
	{
		view->setTransformKind(kind);
		// Read anew in each pass, because the first drag leaves the point moved: x goes from 1/6
		// to 2/3 and then to 7/6.
		const f32 before = point(3).X;
		drag(3, -64, 0);
		EXPECT_NEAR(point(3).X, before + 0.5f, Eps) << "a drag with the rotate or scale tool chosen";
		EXPECT_EQ(editor->getNode(3)->getScale(), vector3df(1, 1, 1));
	}
	// Something must be selected here, or the refusals below could simply come from an empty
	// selection.
	ASSERT_FALSE(view->getSelection().isEmpty());
	view->startScale();
	EXPECT_EQ(view->getState(), ViewportState::Select);
	view->startRotate();
	EXPECT_EQ(view->getState(), ViewportState::Select);
	view->startMove();
	EXPECT_EQ(view->getState(), ViewportState::Transform);
}
