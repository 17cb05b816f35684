// The tool box in the running editor: what an opened track shows on the terrain
// panel, and the keys and routes that lead to and through the panels.
#include "EditorFixture.h"

#include "ButtonImage.h"
#include "base/GuiIds.h"
#include "editor/Editor.h"
#include "gui/MessageWindow.h"
#include "gui/NewTrackDialog.h"
#include "gui/WelcomeScreen.h"
#include "gui/TerrainPanel.h"
#include "gui/ToolBox.h"
#include "terrain/Sky.h"
#include "terrain/Terrain.h"
#include "terrain/Brush.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

#include <initializer_list>

using namespace irr;

namespace
{
//! File dialogs anywhere under the element (a modal one stands in a modal screen).
int fileDialogs(gui::IGUIElement* root)
{
	// The root itself is not counted, only what hangs below it. Each child adds one if it is a
	// file dialog, then whatever its own subtree holds, so a dialog nested in a modal screen is
	// found too.
	int n = 0;
	for (gui::IGUIElement* child : root->getChildren())
		n += (child->getType() == gui::EGUIET_FILE_OPEN_DIALOG ? 1 : 0) + fileDialogs(child);
	return n;
}
} // namespace

// Changes one ground texture and one sky face, saves, puts a plain track on screen and opens the
// saved file again. Textures are compared by pointer, which works because the driver hands back
// the same object for a name it has already loaded.
TEST_F(EditorFixture, AnOpenedTrackShowsItsGroundTexturesAndSkyOnTheTerrainPanel)
{
	video::IVideoDriver* driver = editor->getDriver();
	video::ITexture* asphalt = driver->getTexture("asphalt.jpg");
	video::ITexture* ash = driver->getTexture("ash.jpg");
	ASSERT_TRUE(asphalt && ash);
	ASSERT_TRUE(editor->newTrack(L"Painted", L"Me", "painted", 50.f, false));
	Viewport* view = editor->getViewport();
	TerrainPanel* panel = editor->getToolBoxPtr()->getTerrainPanel();
	Sky* firstSky = view->getSky();
	ASSERT_NE(firstSky, nullptr) << "the panel's sky";
	// The slot is set before notify, since notify puts the texture into the slot chosen last.
	// Terrain slot 3 is what the second ground button, index 1, shows.
	view->getTerrain()->setTextureSlot(3);
	view->getTerrain()->notify(asphalt);
	firstSky->setSlot(5);
	firstSky->notify(ash);
	editor->saveTrack();

	// back to the defaults on screen, so that only the opened file can bring them
	firstSky->setSlot(5);
	firstSky->notify(driver->getTexture("summersky_n.jpg"));
	ASSERT_TRUE(editor->newTrack(L"Plain", L"Me", "plain", 50.f, false));
	gui::IGUIEnvironment* gui = editor->getGui();
	EXPECT_EQ(buttonImage(gui, panel->getGroundButton(1)), driver->getTexture("grass2.jpg"))
		<< "a new track shows its own ground";
	EXPECT_EQ(buttonImage(gui, panel->getSkyButton(4)), driver->getTexture("summersky_n.jpg"));

	ASSERT_TRUE(editor->openTrack(editor->getMapsDir() + "/painted"));
	// The null entry stands for the asphalt put on before the save. The other three names are
	// grounds the test never touched, so they show that only the one slot changed.
	const char* grounds[] = {"dirt.jpg", nullptr, "rock_brown.jpg", "sand2.jpg"};
	for (u32 i = 0; i < 4; ++i)
		EXPECT_EQ(buttonImage(gui, panel->getGroundButton(i)), grounds[i] ? driver->getTexture(grounds[i]) : asphalt)
			<< i;
	ASSERT_NE(view->getSky(), nullptr);
	// Sky faces count from 1 and the buttons from 0: face 5, which got the ash, is button 4.
	for (s32 f = 1; f <= 6; ++f)
		EXPECT_EQ(buttonImage(gui, panel->getSkyButton(static_cast<u32>(f - 1))), view->getSky()->getTexture(f)) << f;
	EXPECT_EQ(buttonImage(gui, panel->getSkyButton(4)), ash) << "the file's front face";
	frames();
}

TEST_F(EditorFixture, ANewTrackStartsWithTheDefaultSkyWhateverTheTrackBeforeHad)
{
	video::IVideoDriver* driver = editor->getDriver();
	video::ITexture* ash = driver->getTexture("ash.jpg");
	ASSERT_TRUE(ash);
	ASSERT_TRUE(editor->newTrack(L"Ashen", L"Me", "ashen", 50.f, false));
	Viewport* view = editor->getViewport();
	view->getSky()->setSlot(5);
	view->getSky()->notify(ash);
	ASSERT_TRUE(editor->newTrack(L"Fresh", L"Me", "fresh", 50.f, false));
	ASSERT_NE(view->getSky(), nullptr);
	// The view has to hold the sky of the track now in the document. A pointer kept from the track
	// before would still show the ash on face 5.
	EXPECT_EQ(view->getSky(), editor->getDocument().getTrack()->getSky());
	EXPECT_EQ(view->getSky()->getTextureName(5), "summersky_n.jpg") << "the sky is the new track's own";
	TerrainPanel* panel = editor->getToolBoxPtr()->getTerrainPanel();
	EXPECT_EQ(buttonImage(editor->getGui(), panel->getSkyButton(4)), driver->getTexture("summersky_n.jpg"));
	frames();
}

TEST_F(EditorFixture, CtrlNAsksForANewTrackAndCtrlOForATrackFile)
{
	ASSERT_TRUE(editor->newTrack(L"Keys", L"Me", "keys", 50.f, false));
	frames();
	NewTrackDialog* dialog = editor->getNewTrackDialogPtr();
	// Hidden to begin with, so that the dialog seen after the chord is the chord's doing.
	ASSERT_FALSE(dialog->isVisible());
	chord({KEY_LCONTROL}, KEY_KEY_N);
	EXPECT_TRUE(dialog->isVisible());
	EXPECT_TRUE(editor->getViewport()->isDialogOpen()) << "the view's keys wait";
	// Cancelling must undo both effects. A flag left set would keep the view's keys waiting with
	// no dialog on screen.
	report(GuiId::CancelNewTrack, gui::EGET_BUTTON_CLICKED);
	EXPECT_FALSE(dialog->isVisible());
	EXPECT_FALSE(editor->getViewport()->isDialogOpen());

	gui::IGUIElement* root = editor->getGui()->getRootGUIElement();
	// Counted before the chord as well, so the 1 that follows is one new dialog and not one left
	// standing.
	EXPECT_EQ(fileDialogs(root), 0);
	chord({KEY_LCONTROL}, KEY_KEY_O);
	EXPECT_EQ(fileDialogs(root), 1) << "the track file dialog";
	EXPECT_TRUE(editor->getViewport()->isDialogOpen());
	frames();
}

TEST_F(EditorFixture, ThePanelsControlsReachTheBrushAndTheViewsState)
{
	ASSERT_TRUE(editor->newTrack(L"Brush", L"Me", "brush", 50.f, false));
	frames();
	Viewport* view = editor->getViewport();
	TerrainPanel* panel = editor->getToolBoxPtr()->getTerrainPanel();
	Brush& brush = view->getBrush();

	// The bar is moved first and the event reported after it, as the panel takes the value when
	// the event arrives. Position 100 comes out as a radius of 10.
	panel->getRadiusBar()->setPos(100);
	report(GuiId::RadiusBar, gui::EGET_SCROLL_BAR_CHANGED);
	EXPECT_FLOAT_EQ(brush.radius, 10.f);
	EXPECT_EQ(view->getState(), ViewportState::TerrainEdit);

	// Back to Select, because the radius bar has just switched the view to TerrainEdit and would
	// hide a wrong switch by the text box. The text carries its unit: "1.5 m" is read as 1.5.
	view->setState(ViewportState::Select);
	panel->getMaxBox()->setText(L"1.5 m");
	report(GuiId::MaxBox, gui::EGET_EDITBOX_CHANGED);
	EXPECT_FLOAT_EQ(brush.max, 1.5f);
	EXPECT_EQ(view->getState(), ViewportState::Select) << "typing a limit is no brush choice";
	panel->getMinCheck()->setChecked(true);
	report(GuiId::MinCheck, gui::EGET_CHECKBOX_CHANGED);
	EXPECT_TRUE(brush.minOn);
	EXPECT_EQ(view->getState(), ViewportState::TerrainEdit);

	// Each button is paired with whether a click on it should put the view into TerrainEdit. The
	// sky and vary buttons must leave the state as it was.
	struct
	{
		s32 id;
		bool editsTerrain;
	} buttons[] = {{GuiId::Edge1, true}, {GuiId::Ground1 + 1, true}, {GuiId::HardBrush, true},
		{GuiId::SkyUp, false}, {GuiId::Vary1, false}};
	for (const auto& b : buttons)
	{
		// Every round starts from Select, so a state left by the button before can't pass for this
		// one's. The dialog flag is cleared at the end of the round for the same reason.
		view->setState(ViewportState::Select);
		report(b.id, gui::EGET_BUTTON_CLICKED);
		EXPECT_EQ(view->getState() == ViewportState::TerrainEdit, b.editsTerrain) << b.id;
		view->setDialogOpen(false);
	}
	// Checked only after the whole loop: the edge, ground and hard brush clicks each set their
	// part of the brush, and the clicks after them must not have changed it.
	EXPECT_EQ(brush.edge, BrushEdge::Flat);
	EXPECT_EQ(brush.color, 0x0000FF00u);
	EXPECT_EQ(brush.mode, BrushMode::HardPaint);

	ToolBox* box = editor->getToolBoxPtr();
	report(GuiId::ExtraTab, gui::EGET_BUTTON_CLICKED);
	EXPECT_TRUE(box->getExtraWindow()->isVisible());
	EXPECT_FALSE(box->getTerrainWindow()->isVisible());
	report(GuiId::Banana, gui::EGET_BUTTON_CLICKED);
	// Fatal when null, as the next line reads the name through this pointer.
	ASSERT_NE(view->getPlacing(), nullptr);
	EXPECT_EQ(core::stringc(view->getPlacing()->getName()), "banana");
	EXPECT_EQ(view->getState(), ViewportState::PlaceObject);
	frames();
}

TEST_F(EditorFixture, WithNoTrackOpenTheTabsDoNothing)
{
	// No newTrack comes before this, so the tabs are clicked with no track in the document. The
	// terrain window has to stay in front after each of them.
	ToolBox* box = editor->getToolBoxPtr();
	ASSERT_NE(box, nullptr);
	EXPECT_EQ(box->getWindow()->getAbsolutePosition().UpperLeftCorner, core::position2di(1030, 50));
	for (s32 id : {GuiId::ObjectsTab, GuiId::RoadTab, GuiId::ExtraTab})
	{
		report(id, gui::EGET_BUTTON_CLICKED);
		EXPECT_TRUE(box->getTerrainWindow()->isVisible()) << id;
	}
	frames();
}

TEST_F(EditorFixture, AClickOnAWindowOverTheViewIsTheWindowsAlone)
{
	EXPECT_TRUE(editor->getWelcomeScreenPtr()->isVisible());
	ASSERT_TRUE(editor->newTrack(L"Ok", L"Me", "ok", 50.f, false));
	EXPECT_FALSE(editor->getWelcomeScreenPtr()->isVisible()) << "the track is on screen now";
	Viewport* view = editor->getViewport();
	TerrainPanel* panel = editor->getToolBoxPtr()->getTerrainPanel();
	// Hard paint with a ground chosen makes the view ready to paint, so a click that got through
	// the message window would leave an entry in the history.
	report(GuiId::HardBrush, gui::EGET_BUTTON_CLICKED);
	report(GuiId::Ground1, gui::EGET_BUTTON_CLICKED);
	ASSERT_EQ(view->getState(), ViewportState::TerrainEdit);
	ASSERT_EQ(panel->getBrush().mode, BrushMode::HardPaint);
	frames();

	// the report of a save, its "Ok" over the terrain in the middle of the view
	editor->getMessageWindowPtr()->show(L"Track saved!");
	frames();
	const core::position2di ok(640, 404);
	// Makes sure the Ok button really lies at this point. If the layout moved it, the click would
	// miss the window and the checks below would prove nothing.
	gui::IGUIElement* under = editor->getGui()->getRootGUIElement()->getElementFromPoint(ok);
	ASSERT_NE(under, nullptr);
	EXPECT_EQ(under->getID(), GuiId::MessageOk);
	mouse(EMIE_MOUSE_MOVED, ok);
	mouse(EMIE_LMOUSE_PRESSED_DOWN, ok);
	mouse(EMIE_LMOUSE_LEFT_UP, ok);
	frames(6);
	EXPECT_FALSE(editor->getMessageWindowPtr()->isVisible()) << "the click answered the message";
	EXPECT_EQ(editor->getDocument().getHistory().size(), 0u) << "and painted nothing under it";

	// the same click where no window is paints
	mouse(EMIE_LMOUSE_PRESSED_DOWN, ok);
	// The frames between press and release let the view work while the button is held. The one
	// history entry also shows that this point is paintable, so the 0 above was the window's
	// doing.
	frames(3);
	mouse(EMIE_LMOUSE_LEFT_UP, ok);
	frames(3);
	EXPECT_EQ(editor->getDocument().getHistory().size(), 1u);
}
