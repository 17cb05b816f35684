// The editor's part in the cross-section editor: building it, the routes of its eight
// buttons, and presses on them kept from the 3D view.
#include "EditorFixture.h"

#include "base/GuiIds.h"
#include "commands/CmdHistory.h"
#include "editor/Editor.h"
#include "gui/CrossSectionButtons.h"
#include "roads/CrossSectionEditor.h"
#include "roads/Spline.h"
#include "roads/Road.h"
#include "track/Track.h"
#include "viewport/Selection.h"
#include "viewport/Viewport.h"

using namespace irr;

namespace
{
// Opens a 50-unit track and gives it a straight road of three control points, selected in the
// view, because the cross-section being edited is that of a road. The pointers belong to the
// editor and its track; the fixture only borrows them.
class EditorCrossSection : public EditorFixture
{
protected:
	void SetUp() override
	{
		EditorFixture::SetUp();
		ASSERT_TRUE(editor->newTrack(L"Outline", L"Ann", "outline", 50.f, false));
		view = editor->getViewport();
		cs = editor->getCrossSectionEditor();
		ASSERT_NE(cs, nullptr) << "built with the editor's windows";
		buttons = editor->getCrossSectionButtons();
		ASSERT_NE(buttons, nullptr);
		// The cast isn't checked at run time: it relies on createRoad making a Road for this kind
		// of spline.
		road = static_cast<Road*>(editor->getDocument().getTrack()->createRoad(SplineKind::CatmullRom, "RoadMesh_1"));
		for (f32 x : {10.f, 20.f, 30.f})
			road->getSpline()->addControlPoint(core::vector3df(x, 0, 25), core::vector3df(0, 1, 0));
		// The points went straight into the spline, so the road is brought up to date by hand
		// before it is selected.
		road->refresh();
		view->selectRoad(road);
		frames();
	}


	Viewport* view = nullptr;
	CrossSectionEditor* cs = nullptr;
	CrossSectionButtons* buttons = nullptr;
	Road* road = nullptr;
};
} // namespace

TEST_F(EditorCrossSection, TheEightButtonsAreRoutedToTheEditorAndTheView)
{
	EXPECT_FALSE(buttons->getButton(0)->isVisible());
	report(GuiId::CrossSectionSave);
	EXPECT_FALSE(view->isCrossSectionOpen()) << "a stray click while closed opens nothing";

	view->toggleCrossSection(false);
	ASSERT_TRUE(view->isCrossSectionOpen());
	EXPECT_TRUE(cs->isOpen()) << "the view opened the editor's own cross-section editor";
	frames();
	report(GuiId::GridCycle);
	EXPECT_TRUE(cs->isAligned());
	// One press is a factor of two: denser gives 0.125, and sparser after it gives 0.25 again.
	report(GuiId::GridDenser);
	EXPECT_EQ(cs->getGridSpacing(), 0.125f);
	report(GuiId::GridSparser);
	EXPECT_EQ(cs->getGridSpacing(), 0.25f);
	report(GuiId::Symmetry);
	EXPECT_TRUE(cs->isSymmetric());

	// Changing the number of points replaces the spheres. A selection that kept the old ones would
	// hold nodes that are gone, so it has to be emptied, and node 0 is fetched anew before the
	// next toggle.
	view->getSelection().toggle(cs->getNode(0));
	report(GuiId::AddFourPoints);
	EXPECT_EQ(cs->getPointCount(), 16u);
	EXPECT_TRUE(view->getSelection().isEmpty()) << "the old spheres are gone";
	view->getSelection().toggle(cs->getNode(0));
	report(GuiId::RemoveFourPoints);
	EXPECT_EQ(cs->getPointCount(), 12u);
	EXPECT_TRUE(view->getSelection().isEmpty());
	frames(3);

	// The count before both ways of closing: Cancel must leave it as it is, Save must add exactly
	// one entry.
	const std::size_t entries = editor->getDocument().getHistory().size();
	report(GuiId::CrossSectionCancel);
	EXPECT_FALSE(view->isCrossSectionOpen());
	EXPECT_EQ(editor->getDocument().getHistory().size(), entries);
	view->toggleCrossSection(false);
	// Moving the sphere stands in for a drag; Save takes the outline from where the spheres are.
	cs->getNode(4)->setPosition(cs->getNode(4)->getPosition() + core::vector3df(0, 0.5f, 0));
	report(GuiId::CrossSectionSave);
	EXPECT_FALSE(view->isCrossSectionOpen());
	EXPECT_EQ(editor->getDocument().getHistory().size(), entries + 1);
	EXPECT_EQ(road->getCrossSection()[4].Y, 1.f);
	EXPECT_EQ(editor->getSceneManager()->getActiveCamera()->getID(), 2) << "the editing camera again";
	frames();
}

TEST_F(EditorCrossSection, APressOnOneOfItsButtonsIsNoClickIntoTheScene)
{
	view->toggleCrossSection(false);
	frames();
	const core::recti box = buttons->getButton(4)->getAbsolutePosition();
	ASSERT_TRUE(buttons->hasButtonAt(box.getCenter().X, box.getCenter().Y));
	// a press the 3D view takes picks there: on empty space it lets go of the selection
	view->getSelection().toggle(cs->getNode(0));
	mouse(EMIE_LMOUSE_PRESSED_DOWN, core::position2di(box.getCenter().X, box.getCenter().Y), 0, EMBSM_LEFT);
	// The view handles a press during a frame. Without these frames the selection would look
	// untouched even if the press had got through.
	frames(3);
	EXPECT_TRUE(view->getSelection().contains(cs->getNode(0))) << "the button's press is the button's";
	// Five pixels left of the button the same press must count, which proves that the check above
	// didn't pass merely because presses do nothing.
	mouse(EMIE_LMOUSE_PRESSED_DOWN, core::position2di(box.UpperLeftCorner.X - 5, box.getCenter().Y), 0, EMBSM_LEFT);
	frames(3);
	EXPECT_TRUE(view->getSelection().isEmpty()) << "beside the buttons the view takes the press";

	view->toggleCrossSection(false);
	EXPECT_FALSE(buttons->hasButtonAt(box.getCenter().X, box.getCenter().Y)) << "closed, its buttons are gone";
}
