// Clicks and keys delivered to the real editor the way the device delivers a quick
// hand or a script: the move, the press, the release (and what follows) all before
// the next frame.
#include "EditorFixture.h"

#include "commands/CmdHistory.h"
#include "editor/Editor.h"
#include "base/GuiIds.h"
#include "base/ObjectIds.h"
#include "gui/MessageWindow.h"
#include "terrain/Terrain.h"
#include "viewport/CameraController.h"
#include "viewport/Selection.h"
#include "viewport/Viewport.h"

#include <initializer_list>

using namespace irr;

namespace
{
class EditorClicks : public EditorFixture
{
protected:
	void SetUp() override
	{
		EditorFixture::SetUp();
		if (HasFatalFailure())
			return;
		ASSERT_TRUE(editor->newTrack(L"Clicks", L"Me", "clicks.vdl", 50.f, false));
		view = editor->getViewport();
		view->setRoadEditing(false);
		frames();
	}

	scene::ISceneNode* object(const core::vector3df& at)
	{
		scene::ISceneNode* node = editor->getSceneManager()->addCubeSceneNode(4.f, nullptr, takeObjectId(), at);
		node->updateAbsolutePosition();
		return node;
	}
	core::position2di screenOf(const core::vector3df& p) const
	{
		return editor->getSceneManager()->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
			p, view->getCamera().getCamera());
	}

	void post(const SEvent& event) { editor->getDevice()->postEventFromUser(event); }
	//! Shift held, the key pressed and released, Shift let go.
	void shifted(EKEY_CODE code)
	{
		keyEvent(KEY_LSHIFT, true);
		keyEvent(code, true);
		keyEvent(code, false);
		keyEvent(KEY_LSHIFT, false);
	}
	//! The move to the place and a left click there, with no frame in between.
	void moveAndClick(const core::position2di& at)
	{
		mouse(EMIE_MOUSE_MOVED, at);
		mouse(EMIE_LMOUSE_PRESSED_DOWN, at);
		mouse(EMIE_LMOUSE_LEFT_UP, at);
	}

	static gui::IGUIElement* elementWithId(gui::IGUIElement* parent, s32 id, gui::EGUI_ELEMENT_TYPE type)
	{
		for (gui::IGUIElement* child : parent->getChildren())
		{
			if (child->getID() == id && child->getType() == type)
				return child;
			if (gui::IGUIElement* found = elementWithId(child, id, type))
				return found;
		}
		return nullptr;
	}

	Viewport* view = nullptr;
};
} // namespace

TEST_F(EditorClicks, AQuickClickSelectsWhereItWasMadeEvenWhenTheMouseMovesOnAtOnce)
{
	scene::ISceneNode* a = object(core::vector3df(15, 2, 15));
	scene::ISceneNode* b = object(core::vector3df(35, 2, 35));
	const core::position2di atA = screenOf(a->getAbsolutePosition());
	const core::position2di atB = screenOf(b->getAbsolutePosition());
	ASSERT_GT((atA - atB).getLength(), 40.f);

	moveAndClick(atA);
	mouse(EMIE_MOUSE_MOVED, atB); // the hand goes on before the next frame
	frames(8);
	EXPECT_TRUE(view->getSelection().contains(a));
	EXPECT_FALSE(view->getSelection().contains(b));

	// a second click with Shift, all in one go: each click counts at its own place
	view->getSelection().clear();
	moveAndClick(atA);
	keyEvent(KEY_LSHIFT, true);
	moveAndClick(atB);
	keyEvent(KEY_LSHIFT, false);
	frames(10);
	EXPECT_TRUE(view->getSelection().contains(a));
	EXPECT_TRUE(view->getSelection().contains(b));
	EXPECT_FALSE(editor->getKeys()->keyShift);
	EXPECT_FALSE(editor->getMouse()->leftHeld);
}

TEST_F(EditorClicks, TheQuickClickThatConfirmsAMovePlacesTheObjectWhereItWasMade)
{
	scene::ISceneNode* a = object(core::vector3df(15, 2, 15));
	const core::position2di from = screenOf(a->getAbsolutePosition());
	view->getSelection().toggle(a);
	mouse(EMIE_MOUSE_MOVED, from);
	frames();
	shifted(KEY_KEY_G);
	frames();
	ASSERT_EQ(view->getState(), ViewportState::Transform);

	const core::position2di to = screenOf(core::vector3df(35, 2, 35));
	moveAndClick(to);
	mouse(EMIE_MOUSE_MOVED, from); // and away again before the next frame
	frames(8);
	EXPECT_EQ(view->getState(), ViewportState::Select);
	EXPECT_EQ(editor->getDocument().getHistory().size(), 1u);
	const core::position2di now = screenOf(a->getAbsolutePosition());
	EXPECT_LE((now - to).getLength(), 2.f) << now.X << ", " << now.Y;
}

TEST_F(EditorClicks, AKeyRightAfterAQuickClickActsOnWhatTheClickSelected)
{
	scene::ISceneNode* a = object(core::vector3df(15, 2, 15));
	moveAndClick(screenOf(a->getAbsolutePosition()));
	keyEvent(KEY_DELETE, true);
	keyEvent(KEY_DELETE, false);
	frames(8);
	EXPECT_FALSE(a->isVisible()) << "the clicked object was deleted";
	EXPECT_EQ(editor->getDocument().getHistory().size(), 1u);
}

TEST_F(EditorClicks, EscapeTakesARunningTransformBackThenLetsGoOfTheSelectionThenAsksToQuit)
{
	scene::ISceneNode* a = object(core::vector3df(15, 2, 15));
	const core::vector3df start = a->getPosition();
	const core::position2di from = screenOf(a->getAbsolutePosition());
	MessageWindow* message = editor->getMessageWindowPtr();
	struct Case
	{
		const char* what;
		EKEY_CODE key;
		bool (*changed)(scene::ISceneNode* node, const core::vector3df& start);
	};
	const Case cases[] = {
		{"a move", KEY_KEY_G,
			[](scene::ISceneNode* n, const core::vector3df& s) { return n->getPosition() != s; }},
		{"a rotation", KEY_KEY_R,
			[](scene::ISceneNode* n, const core::vector3df&) { return n->getRotation() != core::vector3df(); }},
		{"a scale", KEY_KEY_S,
			[](scene::ISceneNode* n, const core::vector3df&) { return n->getScale() != core::vector3df(1, 1, 1); }},
	};
	for (const Case& c : cases)
	{
		view->getSelection().clear();
		view->getSelection().toggle(a);
		mouse(EMIE_MOUSE_MOVED, from);
		frames();
		shifted(c.key);
		ASSERT_EQ(view->getState(), ViewportState::Transform) << c.what;
		mouse(EMIE_MOUSE_MOVED, from + core::position2di(60, -40));
		frames();
		ASSERT_TRUE(c.changed(a, start)) << c.what;

		key(KEY_ESCAPE);
		EXPECT_EQ(view->getState(), ViewportState::Select) << c.what;
		EXPECT_FALSE(c.changed(a, start)) << c.what << ": taken back";
		EXPECT_TRUE(view->getSelection().contains(a)) << c.what << ": still selected, as after a right click";
		EXPECT_FALSE(message->isVisible()) << c.what;
		// the object no longer follows the mouse, and the next click places nothing
		mouse(EMIE_MOUSE_MOVED, from + core::position2di(-50, 30));
		frames();
		moveAndClick(from + core::position2di(90, 0));
		frames(8);
		EXPECT_FALSE(c.changed(a, start)) << c.what << ": left where it was";
		EXPECT_EQ(editor->getDocument().getHistory().size(), 0u) << c.what;
	}

	view->getSelection().toggle(a);
	key(KEY_ESCAPE); // the second Escape lets go of the selection
	EXPECT_TRUE(view->getSelection().isEmpty());
	EXPECT_FALSE(message->isVisible());
	key(KEY_ESCAPE); // and the third asks the quit question
	EXPECT_TRUE(message->isVisible());
}

TEST_F(EditorClicks, AQuickClickOnTheGroundSculptsOnceAndIsOneUndoStep)
{
	view->setState(ViewportState::TerrainEdit);
	Terrain* terrain = view->getTerrain();
	// the grid of the 50-unit track has a vertex every half unit: (50, 50) is at (25, 25)
	const f32 before = terrain->vertex(50, 50).Pos.Y;
	moveAndClick(screenOf(core::vector3df(25, 0, 25)));
	frames(8);
	EXPECT_GT(terrain->vertex(50, 50).Pos.Y, before) << "the left button raises";
	EXPECT_FALSE(view->isTerrainStrokeRunning());
	ASSERT_EQ(editor->getDocument().getHistory().size(), 1u);
	view->undo();
	EXPECT_FLOAT_EQ(terrain->vertex(50, 50).Pos.Y, before);
}

TEST_F(EditorClicks, AClickOnAPanelRightAfterAQuickClickInTheViewComesAfterIt)
{
	// a panel's window shares its tab's ID: the button is the one to click
	auto centreOf = [this](s32 id) {
		gui::IGUIElement* button = elementWithId(editor->getGui()->getRootGUIElement(), id, gui::EGUIET_BUTTON);
		EXPECT_NE(button, nullptr) << id;
		return button ? button->getAbsolutePosition().getCenter() : core::position2di();
	};
	moveAndClick(centreOf(GuiId::ExtraTab));
	frames(4);
	moveAndClick(centreOf(GuiId::Banana));
	frames(4);
	ASSERT_NE(view->getPlacing(), nullptr);
	ASSERT_EQ(core::stringc(view->getPlacing()->getName()), "banana");

	// the banana is placed, and only then is the gift box taken: all before a frame
	const core::vector3df ground(25, 0, 25);
	moveAndClick(screenOf(ground));
	moveAndClick(centreOf(GuiId::GiftBox));
	frames(12);
	EXPECT_EQ(editor->getDocument().getHistory().size(), 1u);
	ASSERT_NE(view->getPlacing(), nullptr);
	EXPECT_NE(core::stringc(view->getPlacing()->getName()), "banana") << "the gift box follows the mouse";
	core::array<scene::ISceneNode*> nodes;
	editor->getSceneManager()->getSceneNodesFromType(scene::ESNT_ANY, nodes);
	int bananas = 0;
	for (u32 i = 0; i < nodes.size(); ++i)
		if (scene::ISceneNode* node = nodes[i]; core::stringc(node->getName()) == "banana" && node != view->getPlacing())
		{
			++bananas;
			const core::vector3df at = node->getAbsolutePosition();
			EXPECT_LE(core::vector2df(at.X - ground.X, at.Z - ground.Z).getLength(), 1.5f);
		}
	EXPECT_EQ(bananas, 1) << "the click in the view placed the banana it was made for";
}

// The view zooms once a frame about the pointer; a hand that turns the wheel and
// moves on before the frame still zooms about where it turned the wheel.
TEST_F(EditorClicks, WheelNotchesZoomAboutWhereTheyWereTurnedWhenTheMouseMovesOnAtOnce)
{
	const core::vector3df ground(15, 0, 15);
	const core::position2di at = screenOf(ground);
	const core::position2di away = at + core::position2di(250, 150);
	mouse(EMIE_MOUSE_MOVED, at);
	frames();
	const f32 widthBefore = view->getCamera().getViewWidth();

	for (int i = 0; i < 3; ++i)
		mouse(EMIE_MOUSE_WHEEL, at, 1.f);
	mouse(EMIE_MOUSE_MOVED, away);
	frames(6);
	// each notch forward shows 85 % of the width before it
	EXPECT_NEAR(view->getCamera().getViewWidth(), widthBefore * 0.85f * 0.85f * 0.85f, 0.01f) << "no notch is lost";
	const core::position2di now = screenOf(ground);
	EXPECT_LE((now - at).getLength(), 2.f) << "the ground point stays under the wheel: " << now.X << ", " << now.Y;
}

TEST_F(EditorClicks, AClickInTheViewClosesAnOpenRoadListWithoutUpsettingTheGui)
{
	auto centreOf = [this](s32 id, gui::EGUI_ELEMENT_TYPE type) {
		gui::IGUIElement* element = elementWithId(editor->getGui()->getRootGUIElement(), id, type);
		EXPECT_NE(element, nullptr) << id;
		return element ? element->getAbsolutePosition().getCenter() : core::position2di();
	};
	moveAndClick(centreOf(GuiId::RoadTab, gui::EGUIET_BUTTON));
	frames(4);
	gui::IGUIElement* roads = elementWithId(editor->getGui()->getRootGUIElement(), GuiId::RoadList, gui::EGUIET_COMBO_BOX);
	ASSERT_NE(roads, nullptr);
	moveAndClick(centreOf(GuiId::RoadList, gui::EGUIET_COMBO_BOX));
	frames(4);
	// the open list has the focus
	gui::IGUIElement* list = editor->getGui()->getFocus();
	ASSERT_NE(list, nullptr);
	ASSERT_EQ(list->getType(), gui::EGUIET_LIST_BOX);
	ASSERT_EQ(list->getParent(), roads);

	// the hand rests in the view first, so the press reaches the view before the GUI
	const core::position2di inView = screenOf(core::vector3df(25, 0, 25));
	mouse(EMIE_MOUSE_MOVED, inView);
	frames(2);
	mouse(EMIE_LMOUSE_PRESSED_DOWN, inView);
	mouse(EMIE_LMOUSE_LEFT_UP, inView);
	frames(6);
	gui::IGUIElement* focus = editor->getGui()->getFocus();
	EXPECT_TRUE(focus == nullptr || focus->getType() != gui::EGUIET_LIST_BOX);
	for (gui::IGUIElement* child : roads->getChildren())
		EXPECT_NE(child->getType(), gui::EGUIET_LIST_BOX) << "the list closed";
	// and the panel still works: the list opens again
	moveAndClick(centreOf(GuiId::RoadList, gui::EGUIET_COMBO_BOX));
	frames(4);
	ASSERT_NE(editor->getGui()->getFocus(), nullptr);
	EXPECT_EQ(editor->getGui()->getFocus()->getType(), gui::EGUIET_LIST_BOX);
}

TEST_F(EditorClicks, AQuickTapOfAHeldKeyReachesTheCamera)
{
	const f32 start = view->getCamera().getViewWidth();
	mouse(EMIE_MOUSE_MOVED, core::position2di(400, 400));
	// End and its pad key go down and up before any frame, as a quick tap or a
	// script gives them: the camera, which reads the held keys each frame, must
	// still see them
	for (EKEY_CODE code : {KEY_END, KEY_NUMPAD1})
	{
		for (int i = 0; i < 3; ++i)
		{
			mouse(EMIE_MOUSE_WHEEL, core::position2di(400, 400), 1.f);
			frames();
		}
		ASSERT_LT(view->getCamera().getViewWidth(), start) << "the wheel zoomed in";
		key(code);
		frames(3);
		EXPECT_FLOAT_EQ(view->getCamera().getViewWidth(), start) << "back to the start view after " << code;
	}
}
