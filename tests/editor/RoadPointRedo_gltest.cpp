// A road's points placed with the mouse in the real editor, the last one taken back
// and put back with the keys, with the events reaching the editor in the frame
// splits a quick or a loaded machine gives.
#include "EditorFixture.h"

#include "editor/Editor.h"
#include "roads/Road.h"
#include "roads/Spline.h"
#include "track/Track.h"
#include "viewport/CameraController.h"
#include "viewport/Viewport.h"

#include <vector>

using namespace irr;

namespace
{
//! What a road's mesh holds: enough to tell one build from another.
struct MeshLook
{
	u32 vertexCount = 0;
	u32 indexCount = 0;
	std::vector<core::vector3df> positions;
	std::vector<u32> indices;
};

MeshLook lookOf(const Road& road)
{
	MeshLook m;
	scene::IDynamicMeshBuffer* buffer = road.getMeshBuffer();
	m.vertexCount = buffer->getVertexCount();
	m.indexCount = buffer->getIndexCount();
	for (u32 i = 0; i < m.vertexCount; ++i)
		m.positions.push_back(buffer->getPosition(i));
	const scene::IIndexBuffer& indices = buffer->getIndexBuffer();
	for (u32 i = 0; i < m.indexCount; ++i)
		m.indices.push_back(indices[i]);
	return m;
}

class RoadPointRedo : public EditorFixture
{
protected:
	void SetUp() override
	{
		EditorFixture::SetUp();
		if (HasFatalFailure())
			return;
		ASSERT_TRUE(editor->newTrack(L"Redo", L"Me", "redo.vdl", 100.f, false));
		view = editor->getViewport();
		frames();
	}

	core::position2di screenOf(const core::vector3df& p) const
	{
		return editor->getSceneManager()->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
			p, view->getCamera().getCamera());
	}

	//! A click in the view; with `framed` a frame after each of its events, as a
	//! person's hand gives, otherwise all of them before the next frame.
	void click(const core::position2di& at, bool right, bool framed)
	{
		mouse(EMIE_MOUSE_MOVED, at);
		if (framed)
			frames(1);
		mouse(right ? EMIE_RMOUSE_PRESSED_DOWN : EMIE_LMOUSE_PRESSED_DOWN, at);
		if (framed)
			frames(1);
		mouse(right ? EMIE_RMOUSE_LEFT_UP : EMIE_LMOUSE_LEFT_UP, at);
		if (framed)
			frames(1);
	}

	Road* newRoad()
	{
		Road* road = static_cast<Road*>(editor->getDocument().getTrack()->createRoad(SplineKind::CatmullRom, "RoadMesh_1"));
		road->refresh();
		view->addNewRoad(road);
		frames();
		return road;
	}

	Viewport* view = nullptr;
};

//! How the events reach the editor: a frame after every event, or several events
//! before one frame (a machine too busy to draw between them).
struct Split
{
	const char* name;
	bool framedClicks;
	bool frameBeforeEnd; //!< a frame between the last left click and the right one
	bool frameAfterEnd;  //!< frames between the right click and the undo
	bool frameBetweenKeys;
};
} // namespace

TEST_F(RoadPointRedo, RedoRebuildsTheRoadAsItWasBeforeTheUndo)
{
	const std::vector<core::vector3df> points = {{30, 0, 30}, {40, 0, 50}, {55, 0, 55}, {70, 0, 45}};
	const Split splits[] = {
		{"a frame after every event", true, true, true, true},
		{"quick clicks, framed keys", false, true, true, true},
		{"both keys before a frame", true, true, true, false},
		{"the end click and the keys before a frame", true, true, false, false},
		{"the last clicks and the keys before a frame", true, false, false, false},
		{"everything before a frame", false, false, false, false},
	};
	// the road the first, unhurried, split leaves before the undo; the others place
	// theirs on the same spots and must end with the same mesh
	MeshLook placed;
	for (const Split& split : splits)
	{
		SCOPED_TRACE(split.name);
		Road* road = newRoad();
		for (size_t i = 0; i < points.size(); ++i)
		{
			const bool last = i + 1 == points.size();
			click(screenOf(points[i]), false, split.framedClicks || !last);
			if (!last || split.frameBeforeEnd)
				frames(1);
		}
		click(screenOf(points.back()), true, split.framedClicks && split.frameAfterEnd);
		if (split.frameAfterEnd)
			frames();
		if (&split == splits)
			placed = lookOf(*road);
		chord({KEY_LCONTROL}, KEY_KEY_Z, L'z');
		if (split.frameBetweenKeys)
		{
			// enough for every event still waiting: each button event takes a frame
			frames(6);
			EXPECT_EQ(road->getSpline()->getPointCount(), points.size() - 1) << "the undo takes the last point";
			EXPECT_LT(road->getMeshBuffer()->getVertexCount(), placed.vertexCount);
		}
		chord({KEY_LCONTROL}, KEY_KEY_Y, L'y');
		frames(8);
		EXPECT_EQ(view->getState(), ViewportState::Select);
		ASSERT_EQ(road->getSpline()->getPointCount(), points.size());
		const MeshLook redone = lookOf(*road);
		EXPECT_EQ(redone.vertexCount, placed.vertexCount);
		EXPECT_EQ(redone.indexCount, placed.indexCount);
		EXPECT_TRUE(redone.positions == placed.positions);
		EXPECT_TRUE(redone.indices == placed.indices);
	}
}
