// Reshaping a road's outline: the point spheres, the buttons that show its state,
// mirroring and snapping.
#include "RoadScene.h"

#include "base/GuiIds.h"
#include "gui/CrossSectionButtons.h"
#include "roads/CrossSectionEditor.h"
#include "roads/Road.h"
#include "roads/CatmullRom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace irr;
using core::vector2df;
using core::vector3df;

namespace
{
// The slash at the end matters: the buttons take this as their icon folder, while getIcon gives
// back bare file names such as "grid-plus.png".
const std::string Icons = std::string(VTE_DEMO_DATA) + "/editor/icons/";

// Each test starts from a fresh scene holding a straight three-point road along x, a closed editor
// and the buttons bound to it. Nothing passes through real GUI events: tests call the editor
// directly and then look at the spheres, the buttons and the road's mesh.
class CrossSectionEditorTest : public ::testing::Test
{
protected:
	CrossSectionEditorTest()
	{
		// Made before the editor, so that it is the active camera by the time the editor adds its
		// own; the first test checks that the editor leaves it active.
		viewCamera = scene.scene()->addCameraSceneNode(nullptr, vector3df(25, 50, 30), vector3df(5, 10, 6));
		editor.reset(new CrossSectionEditor(scene.scene()));
		// The buttons are built on a reference to the editor, so the editor has to exist first.
		buttons.reset(new CrossSectionButtons(scene.device()->getGUIEnvironment(), Icons.c_str(), *editor));
		// The parent node holds a reference of its own, so dropping the creator's reference leaves
		// the spline alive under the scene root. The road below is handled the same way.
		CatmullRom* spline = new CatmullRom(scene.root(), scene.scene(), 0);
		spline->drop();
		road = new Road(scene.root(), scene.scene(), 0, spline, "RoadMesh_1");
		road->drop();
		for (f32 x : {0.f, 10.f, 20.f})
			spline->addControlPoint(vector3df(x, 0, 0), vector3df(0, 1, 0));
		// Builds the mesh from the points just added; firstVertex has nothing to read before this.
		road->refresh();
	}

	// Hands the id to the editor as a button press would. Repeated clicks act one after another,
	// so three clicks on AddFourPoints turn 4 points into 16.
	void click(s32 id, int times = 1)
	{
		for (int i = 0; i < times; ++i)
			editor->buttonClicked(id);
	}
	//! Where point i is, in outline coordinates.
	vector2df at(u32 i) const
	{
		// The outline is edited far from the road, around x = -3333, so the offset is taken off
		// again: a sphere at x = -3332.5 is outline point x = 0.5. Y has no offset.
		const vector3df p = editor->getNode(i)->getPosition();
		return vector2df(p.X - CrossSectionEditor::CentreX, p.Y);
	}
	void moveTo(u32 i, f32 x, f32 y)
	{
		// The reverse of at(). Z stays 0 because the outline lies in that plane, which the
		// editor's camera faces from z = 5.
		editor->getNode(i)->setPosition(vector3df(x + CrossSectionEditor::CentreX, y, 0));
	}
	video::SColor colour(u32 i) const { return editor->getNode(i)->getMaterial(0).DiffuseColor; }
	// Counts direct children of the root only, so it is useful as a difference before and after a
	// step, not as a total.
	u32 nodesInScene() const { return scene.root()->getChildren().size(); }
	// Copied into a std::wstring so that comparisons look at the text and not at pointers.
	std::wstring tooltip(u32 k) const { return buttons->getButton(k)->getToolTipText().c_str(); }
	//! The first vertex of the road's mesh: its first section's first outline point.
	vector3df firstVertex() const
	{
		// The buffer hands out an untyped pointer, so the cast relies on the road using vertices
		// with two texture coordinates. The road must have been refreshed with at least two
		// points, or there is no vertex 0.
		return static_cast<video::S3DVertex2TCoords*>(road->getMeshBuffer()->getVertexBuffer().pointer())[0].Pos;
	}

	// Members are destroyed in reverse order: the buttons go before the editor they refer to, and
	// both before the scene their nodes live in.
	RoadScene scene;
	scene::ICameraSceneNode* viewCamera = nullptr;
	std::unique_ptr<CrossSectionEditor> editor;
	std::unique_ptr<CrossSectionButtons> buttons;
	// Not owned: the scene graph keeps the road alive, so the pointer is good for as long as the
	// scene is.
	Road* road = nullptr;
};

// Wide enough for the rounding the offset causes. Floats near 3333 lie 1/4096 apart, so x = -5/6
// is stored about 0.00008 off. Quarters and halves survive exactly, which is why some tests can
// compare them with EXPECT_EQ.
constexpr f32 Eps = 1e-4f;
} // namespace

TEST_F(CrossSectionEditorTest, StartsClosedWithItsOwnOrthographicCameraAndHiddenControls)
{
	scene::ICameraSceneNode* camera = editor->getCamera();
	EXPECT_EQ(scene.scene()->getActiveCamera(), viewCamera) << "the 3D view's camera stays active";
	EXPECT_EQ(camera->getPosition(), vector3df(-3334, 0, 5));
	EXPECT_EQ(camera->getTarget(), vector3df(-3334, 0, 0));
	EXPECT_TRUE(camera->isOrthogonal());
	// 10 units across an 800 x 600 window, 7.5 up it
	const core::matrix4& projection = camera->getProjectionMatrix();
	// An orthographic matrix holds 2 / width and 2 / height on its diagonal, here 0.2 and about
	// 0.267. The height follows from the window's shape: 10 * 600 / 800 = 7.5.
	EXPECT_NEAR(projection[0], 2.f / 10.f, Eps);
	EXPECT_NEAR(projection[5], 2.f / 7.5f, Eps);
	EXPECT_FALSE(editor->isOpen());
	EXPECT_FALSE(editor->getOriginMarker()->isVisible());
	EXPECT_EQ(editor->getOriginMarker()->getPosition(), vector3df(-3333, 0, 0));
	EXPECT_EQ(editor->getOriginMarker()->getMaterial(0).DiffuseColor, video::SColor(0xFF00FF00));
	EXPECT_TRUE(editor->isGridOn());
	EXPECT_FALSE(editor->isAligned());
	EXPECT_FALSE(editor->isSymmetric());
	EXPECT_EQ(editor->getGridSpacing(), 0.25f);

	// The rows stand in button order, so a row's position is the index given to getButton, getIcon
	// and tooltip. The grid button's icon shows the present state, but its tooltip names the state
	// the next click leads to: grid on and alignment off here, hence "Grid on alignment on".
	const struct
	{
		s32 id;
		const char* icon;
		const wchar_t* tooltip;
	} rows[] = {
		{GuiId::GridCycle, "grid-on_align-off.png", L"Grid on alignment on"},
		{GuiId::GridDenser, "grid-plus.png", L"Increase grid density"},
		{GuiId::GridSparser, "grid-minus.png", L"Decrease grid density"},
		{GuiId::AddFourPoints, "points-plus.png", L"Add 4 points"},
		{GuiId::RemoveFourPoints, "points-minus.png", L"Remove 4 points"},
		{GuiId::Symmetry, "symm_off.png", L"Click to turn on symmetry"},
		{GuiId::CrossSectionSave, "qsave.png", L"Save and Leave"},
		{GuiId::CrossSectionCancel, "qcancel.png", L"Leave without save"},
	};
	// The table needs a row for each index below ButtonCount, because rows[k] is read without a
	// check.
	for (u32 k = 0; k < CrossSectionButtons::ButtonCount; ++k)
	{
		gui::IGUIButton* button = buttons->getButton(k);
		EXPECT_EQ(button->getID(), rows[k].id);
		EXPECT_EQ(button->getParent(), scene.device()->getGUIEnvironment()->getRootGUIElement());
		EXPECT_FALSE(button->isVisible());
		EXPECT_EQ(buttons->getIcon(k), rows[k].icon);
		EXPECT_EQ(tooltip(k), rows[k].tooltip);
	}
}

TEST_F(CrossSectionEditorTest, OpeningShowsTheDefaultOutlineAsTwelveRedSpheres)
{
	const u32 before = nodesInScene();
	editor->openFor(road);
	ASSERT_TRUE(editor->isOpen());
	EXPECT_EQ(editor->getRoad(), road);
	EXPECT_EQ(scene.scene()->getActiveCamera(), editor->getCamera());
	EXPECT_TRUE(editor->getOriginMarker()->isVisible());
	for (u32 k = 0; k < 8; ++k)
		EXPECT_TRUE(buttons->getButton(k)->isVisible());
	ASSERT_EQ(editor->getPointCount(), 12u);
	EXPECT_EQ(nodesInScene(), before + 12);
	// Six points share an edge 2 units wide, each in the middle of its sixth: -1 + (2k + 1) / 6
	// gives -5/6 for k = 0 and 5/6 for k = 5.
	const f32 xs[6] = {-5.f / 6, -1.f / 2, -1.f / 6, 1.f / 6, 1.f / 2, 5.f / 6};
	for (u32 i = 0; i < 6; ++i)
	{
		EXPECT_NEAR(at(i).X, xs[i], Eps);
		EXPECT_EQ(at(i).Y, 0.5f);
		// Points 0 to 5 run along the top and 6 to 11 back along the bottom, so i and 11 - i sit
		// above each other: point 0 over point 11, point 5 over point 6.
		EXPECT_NEAR(at(11 - i).X, xs[i], Eps) << "the lower edge runs back right to left";
		EXPECT_EQ(at(11 - i).Y, -0.5f);
	}
	for (u32 i = 0; i < 12; ++i)
	{
		scene::ISceneNode* node = editor->getNode(i);
		EXPECT_EQ(colour(i), video::SColor(0xFFFF0000));
		EXPECT_EQ(node->getPosition().Z, 0.f);
		EXPECT_NEAR(node->getBoundingBox().getExtent().X, 0.1f, Eps) << "radius 0.05";
		EXPECT_EQ(node->getParent(), scene.root());
	}
	const core::array<vector2df> points = editor->readPoints();
	ASSERT_EQ(points.size(), 12u);
	for (u32 i = 0; i < 12; ++i)
	{
		// X has been through the offset and back and may be rounded; Y has not, so it must match
		// exactly.
		EXPECT_NEAR(points[i].X, road->getCrossSection()[i].X, Eps);
		EXPECT_EQ(points[i].Y, road->getCrossSection()[i].Y);
	}
}

TEST_F(CrossSectionEditorTest, ClosingWithoutApplyingLeavesTheRoadAlone)
{
	// A copy, so a change to the road's own array could not slip into the expected value.
	const core::array<vector2df> outline = road->getCrossSection();
	const vector3df vertex = firstVertex();
	const u32 before = nodesInScene();
	editor->openFor(road);
	// Moves only the sphere. The road's outline is not touched until the editor closes with apply.
	moveTo(0, -2.f, 1.f);
	editor->close(false);
	EXPECT_FALSE(editor->isOpen());
	EXPECT_EQ(editor->getRoad(), nullptr);
	EXPECT_EQ(editor->getPointCount(), 0u);
	EXPECT_EQ(nodesInScene(), before) << "the spheres leave the scene";
	EXPECT_FALSE(editor->getOriginMarker()->isVisible());
	for (u32 k = 0; k < 8; ++k)
		EXPECT_FALSE(buttons->getButton(k)->isVisible());
	EXPECT_EQ(road->getCrossSection(), outline);
	EXPECT_EQ(firstVertex(), vertex);
}

TEST_F(CrossSectionEditorTest, ClosingWithApplyGivesTheRoadTheEditedOutlineAndRebuildsIt)
{
	const vector3df vertex = firstVertex();
	editor->openFor(road);
	moveTo(0, -2.f, 1.f);
	// Has to be read before closing, since close() empties the editor's list of points.
	const core::array<vector2df> edited = editor->readPoints();
	editor->close(true);
	EXPECT_EQ(road->getCrossSection(), edited);
	EXPECT_EQ(road->getCrossSection()[0], vector2df(-2.f, 1.f));
	EXPECT_NE(firstVertex(), vertex) << "the mesh follows the new outline";
	// The road is level and its normal points up, so an outline point's y becomes the height of
	// its vertex.
	EXPECT_NEAR(firstVertex().Y, 1.f, Eps);
}

TEST_F(CrossSectionEditorTest, RemovingFourPointsStopsAtFourAndAddingStartsFromTheDefault)
{
	editor->openFor(road);
	click(GuiId::RemoveFourPoints);
	EXPECT_EQ(editor->getPointCount(), 8u);
	click(GuiId::RemoveFourPoints);
	EXPECT_EQ(editor->getPointCount(), 4u);
	const core::array<vector2df> four = editor->readPoints();
	click(GuiId::RemoveFourPoints);
	EXPECT_EQ(editor->getPointCount(), 4u) << "fewer than four would be no outline";
	EXPECT_EQ(editor->readPoints(), four);

	// A marker for the next step: if adding kept the points at hand, point 1 would still be at (3,
	// 2). The count goes 4, 8, 12, 16, but the positions are those of a new default outline.
	moveTo(1, 3.f, 2.f);
	click(GuiId::AddFourPoints, 3);
	ASSERT_EQ(editor->getPointCount(), 16u);
	const core::array<vector2df> expected = Road::defaultCrossSection(16);
	for (u32 i = 0; i < 16; ++i)
	{
		EXPECT_NEAR(at(i).X, expected[i].X, Eps) << i;
		EXPECT_EQ(at(i).Y, expected[i].Y) << i;
		EXPECT_EQ(colour(i), video::SColor(0xFFFF0000));
	}
	EXPECT_EQ(road->getCrossSection().size(), 12u) << "the road keeps its outline until saved";
}

TEST_F(CrossSectionEditorTest, OutlinesTooShortOrTooLongToChangeBySteps)
{
	// a stored outline may have two or three points: four fewer is no outline at all
	core::array<vector2df> two;
	two.push_back(vector2df(-1, 0));
	two.push_back(vector2df(1, 0));
	road->setCrossSection(two);
	editor->openFor(road);
	click(GuiId::RemoveFourPoints);
	// The exact comparison works because -1 and 1 come through the offset without rounding. The
	// refused click must leave positions alone as well as the count.
	EXPECT_EQ(editor->readPoints(), two);
	click(GuiId::AddFourPoints);
	EXPECT_EQ(editor->getPointCount(), 6u);
	editor->close(false);

	// a road refuses to load an outline past its limit, so none is made
	road->setCrossSection(Road::defaultCrossSection(Road::MaxCrossSectionPoints));
	editor->openFor(road);
	// At the limit a further four are refused outright and not cut down to fit; removing still
	// works from there.
	click(GuiId::AddFourPoints);
	EXPECT_EQ(editor->getPointCount(), Road::MaxCrossSectionPoints);
	click(GuiId::RemoveFourPoints);
	EXPECT_EQ(editor->getPointCount(), Road::MaxCrossSectionPoints - 4);
}

// With q = count / 4 rounded down, the first q points follow the next q in reverse, and the last q
// follow points 2q to 3q - 1 in reverse. For 12 points q is 3: point 0 follows 5 and point 11
// follows 6. For 13 points q is still 3, so the odd point joins the free ones in the middle. Three
// points give q = 0 and no mirroring.
TEST_F(CrossSectionEditorTest, MirroredPointsFollowTheRightQuarters)
{
	// (index, count) -> source, -1 for points that follow none
	const struct
	{
		u32 count;
		// Shorter rows leave zeros at the end; the loop stops at count, so they are not taken for
		// sources.
		s32 sources[16];
	} rows[] = {
		{4, {1, -1, -1, 2}},
		{8, {3, 2, -1, -1, -1, -1, 5, 4}},
		{12, {5, 4, 3, -1, -1, -1, -1, -1, -1, 8, 7, 6}},
		{16, {7, 6, 5, 4, -1, -1, -1, -1, -1, -1, -1, -1, 11, 10, 9, 8}},
		{13, {5, 4, 3, -1, -1, -1, -1, -1, -1, -1, 8, 7, 6}},
		{3, {-1, -1, -1}},
	};
	for (const auto& row : rows)
		for (u32 i = 0; i < row.count; ++i)
			EXPECT_EQ(CrossSectionEditor::mirrorSource(i, row.count), row.sources[i])
				<< "point " << i << " of " << row.count;
}

TEST_F(CrossSectionEditorTest, SymmetryMirrorsWhenSomethingMovesAndColoursTheMirroredPointsBlue)
{
	editor->openFor(road);
	click(GuiId::Symmetry);
	EXPECT_TRUE(editor->isSymmetric());
	// Index 5 is the symmetry button, as in the table of the first test.
	EXPECT_EQ(buttons->getIcon(5), "symm_on.png");
	EXPECT_EQ(tooltip(5), L"Click to turn off symmetry");
	for (u32 i = 0; i < 12; ++i)
		EXPECT_EQ(colour(i), video::SColor(i < 3 || i > 8 ? 0xFF0000FF : 0xFFFF0000)) << i;

	// point 4 is the upper edge right of the centre; point 1 is its mirror image
	moveTo(4, 0.75f, 0.9f);
	// The arguments are the milliseconds since the last call and whether something moved.
	// Mirroring waits for the second, so point 1 keeps its default x of -0.5 although its source
	// has left 0.5.
	editor->applyConstraints(16, false);
	EXPECT_NEAR(at(1).X, -0.5f, Eps) << "nothing moved this frame";
	editor->applyConstraints(16, true);
	EXPECT_NEAR(at(1).X, -0.75f, Eps);
	EXPECT_NEAR(at(1).Y, 0.9f, Eps);
	EXPECT_NEAR(at(4).X, 0.75f, Eps) << "the source stays";

	// a mirrored point dragged on its own goes back at the next frame that moves
	moveTo(1, -2.f, -1.f);
	editor->applyConstraints(16, false);
	EXPECT_NEAR(at(1).X, -2.f, Eps);
	editor->applyConstraints(16, true);
	EXPECT_NEAR(at(1).X, -0.75f, Eps);
	EXPECT_NEAR(at(1).Y, 0.9f, Eps);

	click(GuiId::Symmetry);
	EXPECT_EQ(buttons->getIcon(5), "symm_off.png");
	EXPECT_EQ(tooltip(5), L"Click to turn on symmetry");
	for (u32 i = 0; i < 12; ++i)
		EXPECT_EQ(colour(i), video::SColor(0xFFFF0000)) << i;
	moveTo(1, -2.f, -1.f);
	editor->applyConstraints(16, true);
	EXPECT_NEAR(at(1).X, -2.f, Eps) << "without symmetry every point is free";

	// new points take the colours of the current state; reopening starts without symmetry
	click(GuiId::Symmetry);
	// Going from 12 to 16 points widens the mirrored quarter from three points to four, so points
	// 0 to 3 are blue and point 4 is the first red one.
	click(GuiId::AddFourPoints);
	EXPECT_EQ(colour(0), video::SColor(0xFF0000FF));
	EXPECT_EQ(colour(4), video::SColor(0xFFFF0000));
	editor->close(false);
	editor->openFor(road);
	EXPECT_FALSE(editor->isSymmetric());
	EXPECT_EQ(buttons->getIcon(5), "symm_off.png");
	EXPECT_EQ(colour(0), video::SColor(0xFFFF0000));
}

TEST_F(CrossSectionEditorTest, SnappingGoesToTheNearestGridLine)
{
	const struct
	{
		// The expected value is the nearest multiple of the spacing: 0.37 / 0.25 = 1.48 goes to 1
		// line, 0.38 / 0.25 = 1.52 to 2.
		f32 v, spacing, expected;
	} rows[] = {
		{0.37f, 0.25f, 0.25f},
		{0.38f, 0.25f, 0.5f},
		{-0.37f, 0.25f, -0.25f},
		{-0.38f, 0.25f, -0.5f},
		{0.125f, 0.25f, 0.f}, // a tie goes toward zero
		{0.126f, 0.25f, 0.25f},
		{0.f, 0.25f, 0.f},
		{1.26f, 0.5f, 1.5f},
		{0.37f, 0.0625f, 0.375f},
		{0.34f, 0.0625f, 0.3125f},
		{0.37f, 1.f, 0.f},
		{0.51f, 1.f, 1.f},
		// scene coordinates of the outline's x, which include the offset
		{-3333.f + 0.37f, 0.25f, -3333.f + 0.25f},
		{-3333.f + 0.38f, 0.25f, -3333.f + 0.5f},
		{-3333.f - 0.38f, 0.25f, -3333.f - 0.5f},
		{-3333.f + 0.37f, 0.0625f, -3333.f + 0.375f},
	};
	// Exact comparison is possible because the spacings are powers of two. As the offset is a
	// whole number, it lies on a line of each of these grids, so snapping in scene coordinates
	// hits the same lines as snapping in outline coordinates.
	for (const auto& row : rows)
		EXPECT_EQ(CrossSectionEditor::snap(row.v, row.spacing), row.expected)
			<< row.v << " on a grid of " << row.spacing;
}

TEST_F(CrossSectionEditorTest, AlignmentSnapsEveryPointEveryHalfSecond)
{
	editor->openFor(road);
	moveTo(3, 0.37f, 0.37f);
	// Longer than the half second between snaps, so it is the switched-off alignment that keeps
	// the point in place, not the timer.
	editor->applyConstraints(600, true);
	EXPECT_NEAR(at(3).Y, 0.37f, Eps) << "alignment is off";

	click(GuiId::GridCycle);
	ASSERT_TRUE(editor->isAligned());
	// Neither the time passed nor a movement would call for a snap here; switching alignment on is
	// enough for the next frame.
	editor->applyConstraints(16, false);
	EXPECT_EQ(at(3), vector2df(0.25f, 0.25f)) << "the first frame snaps at once";
	EXPECT_NEAR(at(0).X, -0.75f, Eps) << "every point: -5/6 goes to -3/4";
	EXPECT_EQ(at(0).Y, 0.5f);
	EXPECT_EQ(editor->getNode(3)->getPosition().Z, 0.f);

	moveTo(3, 0.37f, 0.38f);
	// The time adds up over frames whether or not something moved: 300 + 199 = 499 ms is too
	// early, and 2 ms more reach 501 and snap.
	editor->applyConstraints(300, true);
	editor->applyConstraints(199, false);
	EXPECT_NEAR(at(3).Y, 0.38f, Eps) << "499 ms after the last snap";
	editor->applyConstraints(2, false);
	EXPECT_EQ(at(3), vector2df(0.25f, 0.5f));

	click(GuiId::GridCycle);
	EXPECT_FALSE(editor->isAligned());
	moveTo(3, 0.37f, 0.38f);
	editor->applyConstraints(1000, true);
	EXPECT_NEAR(at(3).Y, 0.38f, Eps);
}

TEST_F(CrossSectionEditorTest, TheGridButtonCyclesThroughThreeStates)
{
	// Each row is the state after one more click, starting from grid on and alignment off, so the
	// order of rows matters. The fourth repeats the first to show that the cycle closes.
	const struct
	{
		bool gridOn, align;
		const char* icon;
		const wchar_t* tooltip;
	} states[] = {
		{true, true, "grid-on_align-on.png", L"Grid off alignment off"},
		{false, false, "grid-off_align-off.png", L"Grid on alignment off"},
		{true, false, "grid-on_align-off.png", L"Grid on alignment on"},
		{true, true, "grid-on_align-on.png", L"Grid off alignment off"},
	};
	for (const auto& state : states)
	{
		click(GuiId::GridCycle);
		EXPECT_EQ(editor->isGridOn(), state.gridOn);
		EXPECT_EQ(editor->isAligned(), state.align);
		EXPECT_EQ(buttons->getIcon(0), state.icon);
		EXPECT_EQ(tooltip(0), state.tooltip);
	}
}

TEST_F(CrossSectionEditorTest, GridDensityStaysBetweenASixteenthAndOne)
{
	// The rows build on each other from the starting 0.25. Clicks at a limit are not stored up:
	// after three refused clicks at 0.0625, a single click the other way gives 0.125 at once.
	const struct
	{
		s32 id;
		int clicks;
		f32 spacing;
	} steps[] = {
		{GuiId::GridDenser, 1, 0.125f},
		{GuiId::GridDenser, 1, 0.0625f},
		{GuiId::GridDenser, 3, 0.0625f},
		{GuiId::GridSparser, 1, 0.125f},
		{GuiId::GridSparser, 3, 1.f},
		{GuiId::GridSparser, 5, 1.f},
		{GuiId::GridDenser, 2, 0.25f},
	};
	for (const auto& step : steps)
	{
		click(step.id, step.clicks);
		EXPECT_EQ(editor->getGridSpacing(), step.spacing);
	}
}

TEST_F(CrossSectionEditorTest, ButtonsOfOtherElementsAndAClosedEditorChangeNoPoints)
{
	click(GuiId::AddFourPoints);
	EXPECT_EQ(editor->getPointCount(), 0u) << "closed: there are no points to replace";
	editor->applyConstraints(1000, true);
	editor->render(); // draws nothing while closed
	// Even with apply set there is no road to write to, so the road's twelve points must survive.
	editor->close(true);
	EXPECT_EQ(road->getCrossSection().size(), 12u);

	editor->openFor(road);
	// The editor ignores these ids although two of them belong to its own row of buttons; it
	// neither closes nor touches the points.
	click(GuiId::CrossSectionSave);
	click(GuiId::CrossSectionCancel);
	click(GuiId::CrossSection);
	EXPECT_TRUE(editor->isOpen()) << "leaving is the 3D view's decision";
	EXPECT_EQ(editor->getPointCount(), 12u);
	editor->render(); // the null driver takes the lines
}

TEST_F(CrossSectionEditorTest, DegenerateOutlinesStillBuildAFiniteRoad)
{
	const struct
	{
		const char* name;
		// A plain function pointer, which the lambdas convert to because they capture nothing.
		// Crossing points jump from side to side: i = 1 gives (1, 0.5), i = 2 gives (-2, 0.5), i =
		// 3 gives (3, -0.5).
		vector2df (*place)(u32 i);
	} shapes[] = {
		{"every point on one spot", [](u32) { return vector2df(0.3f, 0.3f); }},
		{"points crossing",
			[](u32 i) { return vector2df((i % 2 ? 1.f : -1.f) * static_cast<f32>(i), i % 3 ? 0.5f : -0.5f); }},
		{"a flat line", [](u32 i) { return vector2df(static_cast<f32>(i) - 6.f, 0.f); }},
	};
	for (const auto& shape : shapes)
	{
		editor->openFor(road);
		for (u32 i = 0; i < editor->getPointCount(); ++i)
			moveTo(i, shape.place(i).X, shape.place(i).Y);
		editor->close(true);
		const scene::IDynamicMeshBuffer* buffer = road->getMeshBuffer();
		// Without this an empty mesh would pass, as the loop below would check nothing.
		ASSERT_GT(buffer->getVertexCount(), 0u) << shape.name;
		for (u32 v = 0; v < buffer->getVertexCount(); ++v)
		{
			const video::S3DVertex2TCoords& vertex =
				static_cast<const video::S3DVertex2TCoords*>(buffer->getVertexBuffer().pointer())[v];
			// Points on one spot leave edges of no length, and dividing by such a length would
			// show up here as NaN or infinity in a normal or texture coordinate.
			for (f32 c : {vertex.Pos.X, vertex.Pos.Y, vertex.Pos.Z, vertex.Normal.X, vertex.Normal.Y,
					 vertex.Normal.Z, vertex.TCoords.X, vertex.TCoords.Y})
				ASSERT_TRUE(std::isfinite(c)) << shape.name << ", vertex " << v;
		}
		const core::aabbox3df& box = buffer->getBoundingBox();
		EXPECT_TRUE(std::isfinite(box.MinEdge.X) && std::isfinite(box.MaxEdge.Y)) << shape.name;
	}
}

TEST_F(CrossSectionEditorTest, AResizedWindowGetsTheButtonsAndTheViewLaidOutAgain)
{
	editor->openFor(road);
	scene.device()->getVideoDriver()->OnResize(core::dimension2du(1000, 500));
	// Both calls come after the driver has its new size, since the layouts are worked out from it.
	editor->reallocate();
	buttons->reallocate();
	// g = 300 / 9: the first button at trunc(33.3 + 25), the last at trunc(33.3 + 25 + 7 * 83.3)
	EXPECT_EQ(buttons->getButton(0)->getRelativePosition(), core::recti(58, 400, 108, 450));
	// Buttons are 50 wide with a gap of 33.3, a step of 83.3. The eighth starts at 58.3 + 583.3 =
	// 641.7, cut down to 641.
	EXPECT_EQ(buttons->getButton(7)->getRelativePosition(), core::recti(641, 400, 691, 450));
	const core::matrix4& projection = editor->getCamera()->getProjectionMatrix();
	EXPECT_NEAR(projection[0], 2.f / 10.f, Eps) << "still 10 units across";
	EXPECT_NEAR(projection[5], 2.f / 5.f, Eps) << "and 10 H / W up";
	EXPECT_TRUE(buttons->getButton(7)->isVisible());

	scene.device()->getVideoDriver()->OnResize(core::dimension2du(640, 480));
	editor->reallocate();
	buttons->reallocate();
	EXPECT_EQ(buttons->getButton(4)->getRelativePosition(), CrossSectionButtons::buttonRect(4, 640, 480));
	// The right 250 pixels stay free of buttons, so in a 640-pixel window the last one must end by
	// x = 390.
	EXPECT_LE(buttons->getButton(7)->getRelativePosition().LowerRightCorner.X, 640 - 250);
}
