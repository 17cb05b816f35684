#include "viewport/Viewport.h"

#include "commands/CmdHistory.h"
#include "commands/MoveCmd.h"
#include "commands/RotateCmd.h"
#include "commands/ScaleCmd.h"
#include "editor/KeyState.h"
#include "editor/MouseState.h"
#include "viewport/Selection.h"

#include "NullScene.h"

#include <gtest/gtest.h>

using namespace irr;

namespace
{
//! The 3D view on the null driver, its editing camera in the start view: looking
//! down on (-15, 0, 0) with +X to the right and +Z up the screen, 250 units across
//! a 1280-pixel window.
class ViewportObjectsTest : public ::testing::Test
{
protected:
	ViewportObjectsTest()
	{
		viewport = getViewport(s.camera, &s.mouse, &s.keys, NullScene::ModelName);
		s.scene->setActiveCamera(s.camera); // the indicator made its own camera active
		viewport->setDialogOpen(false);
		s.frame();
	}
	~ViewportObjectsTest() override { destroyViewport(); }

	scene::ISceneNode* addObject(const core::vector3df& at, s32 id)
	{
		scene::ISceneNode* node = s.scene->addCubeSceneNode(4.f, nullptr, id, at);
		node->updateAbsolutePosition();
		return node;
	}

	void mouseAt(s32 x, s32 y)
	{
		s.mouse.x = x;
		s.mouse.y = y;
	}

	NullScene s;
	Viewport* viewport = nullptr;
};
} // namespace

TEST_F(ViewportObjectsTest, TransformsStartOnlyInSelectWithASelection)
{
	viewport->startMove();
	viewport->startRotate();
	viewport->startScale();
	EXPECT_EQ(viewport->getState(), ViewportState::Select);
	EXPECT_EQ(viewport->getPending(), nullptr);

	scene::ISceneNode* node = addObject(core::vector3df(0, 0, 0), 8193);
	viewport->getSelection().toggle(node);
	struct Case
	{
		void (Viewport::*start)();
		TransformKind kind;
	};
	const Case cases[] = {
		{&Viewport::startMove, TransformKind::Move},
		{&Viewport::startScale, TransformKind::Scale},
		{&Viewport::startRotate, TransformKind::Rotate},
	};
	for (const Case& c : cases)
	{
		viewport->setTransformKind(TransformKind::Move);
		(viewport->*c.start)();
		EXPECT_EQ(viewport->getState(), ViewportState::Transform);
		EXPECT_EQ(viewport->getTransformKind(), c.kind);
		const ICmd* pending = viewport->getPending();
		EXPECT_EQ(dynamic_cast<const MoveCmd*>(pending) != nullptr, c.kind == TransformKind::Move);
		EXPECT_EQ(dynamic_cast<const ScaleCmd*>(pending) != nullptr, c.kind == TransformKind::Scale);
		EXPECT_EQ(dynamic_cast<const RotateCmd*>(pending) != nullptr, c.kind == TransformKind::Rotate);
		// a second tool cannot start in the middle of a transform (rotate toggles; below)
		if (c.kind != TransformKind::Rotate)
		{
			viewport->startScale();
			viewport->startMove();
			EXPECT_EQ(viewport->getPending(), pending);
		}
		viewport->setState(ViewportState::Select);
		EXPECT_EQ(viewport->getPending(), nullptr);
	}
}

TEST_F(ViewportObjectsTest, LeavingTheTransformStateTakesTheTransformBack)
{
	scene::ISceneNode* node = addObject(core::vector3df(0, 0, 0), 8193);
	viewport->getSelection().toggle(node);
	mouseAt(640, 360);
	viewport->startScale();
	IObjectCmd* scale = dynamic_cast<IObjectCmd*>(viewport->getPending());
	scale->undo();
	scale->update(740, 360);
	scale->redo();
	ASSERT_NE(node->getScale(), core::vector3df(1, 1, 1));
	viewport->setState(ViewportState::Camera); // e.g. the camera button in the middle of it
	EXPECT_EQ(viewport->getPending(), nullptr);
	EXPECT_EQ(node->getScale(), core::vector3df(1, 1, 1));
	EXPECT_EQ(viewport->getHistory().size(), 0u);
}

TEST_F(ViewportObjectsTest, RotatingAgainTogglesTheModeAndStartsAfresh)
{
	scene::ISceneNode* node = addObject(core::vector3df(0, 0, 0), 8193);
	viewport->getSelection().toggle(node);
	mouseAt(740, 360);
	viewport->startRotate();
	IObjectCmd* first = dynamic_cast<IObjectCmd*>(viewport->getPending());
	ASSERT_NE(first, nullptr);
	// drive it by hand as the transform frame would
	first->undo();
	first->update(780, 360);
	first->redo();
	ASSERT_NE(node->getRotation(), core::vector3df(0, 0, 0));
	const bool mode = RotateCmd::isRotatingAroundCentre();

	mouseAt(780, 360);
	viewport->startRotate();
	EXPECT_NE(RotateCmd::isRotatingAroundCentre(), mode);
	EXPECT_NE(viewport->getPending(), nullptr);
	// the first rotation was taken back before the new one began
	EXPECT_EQ(node->getRotation(), core::vector3df(0, 0, 0));
	EXPECT_EQ(viewport->getState(), ViewportState::Transform);
}

TEST_F(ViewportObjectsTest, ShiftRDuringAMoveTurnsItIntoARotationWithAToggle)
{
	scene::ISceneNode* node = addObject(core::vector3df(0, 0, 0), 8193);
	viewport->getSelection().toggle(node);
	mouseAt(640, 360);
	viewport->startMove();
	IObjectCmd* move = dynamic_cast<IObjectCmd*>(viewport->getPending());
	move->undo();
	move->update(720, 360);
	move->redo();
	ASSERT_GT(node->getPosition().X, 10.f);
	const bool mode = RotateCmd::isRotatingAroundCentre();

	mouseAt(720, 360);
	viewport->setTransformKind(TransformKind::Rotate); // what the shortcut does first
	viewport->startRotate();
	EXPECT_NE(dynamic_cast<RotateCmd*>(viewport->getPending()), nullptr);
	EXPECT_NE(RotateCmd::isRotatingAroundCentre(), mode);
	EXPECT_EQ(node->getPosition(), core::vector3df(0, 0, 0));
}

TEST_F(ViewportObjectsTest, DeletingObjectsHidesThemUndoablyAndEmptiesTheSelection)
{
	scene::ISceneNode* a = addObject(core::vector3df(0, 0, 0), 8193);
	scene::ISceneNode* b = addObject(core::vector3df(10, 0, 0), 8194);
	viewport->getSelection().toggle(a);
	viewport->getSelection().toggle(b);
	viewport->deleteSelection();
	EXPECT_FALSE(a->isVisible());
	EXPECT_FALSE(b->isVisible());
	EXPECT_TRUE(viewport->getSelection().isEmpty());
	EXPECT_EQ(viewport->getHistory().size(), 1u);
	viewport->undo();
	EXPECT_TRUE(a->isVisible());
	EXPECT_TRUE(b->isVisible());
	EXPECT_EQ(a->isDebugDataVisible(), 0u); // shown again, not selected again
	viewport->redo();
	EXPECT_FALSE(a->isVisible());
}

TEST_F(ViewportObjectsTest, DeletingNothingAddsNothing)
{
	viewport->deleteSelection();
	EXPECT_EQ(viewport->getHistory().size(), 0u);
}

TEST_F(ViewportObjectsTest, EscapeDeselectsFirstAndThenAsksToQuit)
{
	scene::ISceneNode* a = addObject(core::vector3df(0, 0, 0), 8193);
	viewport->getSelection().toggle(a);
	EXPECT_FALSE(viewport->escape());
	EXPECT_TRUE(viewport->getSelection().isEmpty());
	EXPECT_EQ(a->isDebugDataVisible(), 0u);
	EXPECT_TRUE(a->isVisible());
	EXPECT_TRUE(viewport->escape());
}
