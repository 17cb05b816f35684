/*
 * Turns each frame's mouse and key state into brush strokes on the terrain. A press creates the
 * command that suits the brush mode, the timer spaces the applications while a button is held, and
 * the release finishes the command and moves it to the history. The stroke passed to the brush
 * code holds a plain pointer to the pending command, so the two are set and cleared together.
 */
#include "terrain/TerrainEditFrame.h"

#include "commands/ICmdSink.h"
#include "base/KeyState.h"
#include "base/MouseState.h"
#include "terrain/HeightModificationCmd.h"
#include "terrain/HeightSetCmd.h"
#include "terrain/TextureModificationCmd.h"
#include "terrain/Terrain.h"
#include "terrain/TerrainShaper.h"

#include <limits>

using namespace irr;

TerrainEditFrame::~TerrainEditFrame()
{
	discardStroke();
}

void TerrainEditFrame::run(Terrain& terrain, MouseState& mouse, const KeyState& keys, const core::line3df& ray,
	u32 elapsedMs)
{
	if (!mouse.inView)
		return;
	// The pending command was made for another terrain, so it is dropped rather than finished and
	// recorded.
	if (pending && strokeTerrain != &terrain)
		discardStroke();
	stroke.ray = ray;
	terrain.updateHighlight(brush, ray);
	if (!keys.keySpace && (MouseState::take(mouse.leftPressed) || MouseState::take(mouse.rightPressed)))
		startStroke(terrain);
	if (MouseState::take(mouse.leftReleased) || MouseState::take(mouse.rightReleased))
	{
		// Below 1, so the next press applies the brush in its first frame.
		timer = -1;
		endStroke();
	}
	// the timer runs down between strokes too; a floor keeps it from wrapping round
	timer = core::max_(timer - static_cast<s32>(core::min_(elapsedMs, 1000000u)), -1000000);
	// With 16 ms frames the timer goes 50, 34, 18, 2, -14, so the brush acts again on the fourth
	// frame.
	if (timer >= 1 || !pending)
		return;
	if (mouse.leftHeld || mouse.rightHeld)
	{
		timer = Interval;
		// With both buttons held, the right one wins and the stroke lowers.
		stroke.raise = !mouse.rightHeld;
		apply(terrain);
	}
}

void TerrainEditFrame::apply(Terrain& terrain)
{
	if (brush.mode == BrushMode::Smooth)
		TerrainShaper::smooth(terrain, brush, stroke);
	else if (brush.mode == BrushMode::Flatten)
		TerrainShaper::flatten(terrain, brush, stroke, flattenHeight);
	else
		terrain.modify(brush, stroke);
}

void TerrainEditFrame::startStroke(Terrain& terrain)
{
	// a second button pressed during a stroke starts a new one; the first stays undoable
	endStroke();
	if (brush.setsHeights())
	{
		pending = std::make_unique<HeightSetCmd>(&terrain);
		// a flattening stroke levels to the ground under its start, wherever it goes
		if (!TerrainShaper::heightUnder(terrain, stroke.ray, flattenHeight))
			flattenHeight = std::numeric_limits<f32>::quiet_NaN();
	}
	else if (brush.paints())
		pending = std::make_unique<TextureModificationCmd>(&terrain);
	else
		pending = std::make_unique<HeightModificationCmd>(&terrain, terrain.getNX(), terrain.getNZ());
	strokeTerrain = &terrain;
	stroke.cmd = pending.get();
}

void TerrainEditFrame::endStroke()
{
	if (!pending)
		return;
	// Finishing must come before the move, which leaves `pending` null; a second call then returns
	// early.
	pending->finish();
	history.push(std::move(pending));
	strokeTerrain = nullptr;
	stroke.cmd = nullptr;
}

void TerrainEditFrame::discardStroke()
{
	pending.reset();
	strokeTerrain = nullptr;
	stroke.cmd = nullptr;
}
