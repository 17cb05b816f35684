#ifndef VTE_TERRAIN_TERRAINEDITFRAME_H
#define VTE_TERRAIN_TERRAINEDITFRAME_H

#include "terrain/BrushStroke.h"
#include "terrain/TerrainCmd.h"

#include <irrlicht.h>

#include <memory>

class ICmdSink;
class Terrain;
struct KeyState;
struct MouseState;
class Brush;

//! The 3D view's terrain state, one frame at a time: the brush highlight follows
//! the mouse; a press starts a stroke, which applies the brush at once and then at
//! most every 50 ms while a button is held (left raises, right lowers); the release
//! finishes the stroke and hands it to the history. Smoothing and flattening strokes
//! ignore which button is held.
class TerrainEditFrame
{
public:
	static constexpr irr::s32 Interval = 50;

	TerrainEditFrame(const Brush& brush, ICmdSink& history) : brush(brush), history(history) {}
	~TerrainEditFrame();
	TerrainEditFrame(const TerrainEditFrame&) = delete;
	TerrainEditFrame& operator=(const TerrainEditFrame&) = delete;

	//! One frame; `ray` is the pick ray through the mouse position.
	void run(Terrain& terrain, MouseState& mouse, const KeyState& keys, const irr::core::line3df& ray,
		irr::u32 elapsedMs);
	//! Finishes a running stroke and hands it to the history (leaving the state).
	void endStroke();
	//! Drops a running stroke without recording it (its terrain is going away).
	void discardStroke();
	bool isStrokeRunning() const { return pending != nullptr; }
	//! where the brush was last, which way it worked and what records it
	const BrushStroke& getStroke() const { return stroke; }
	//! milliseconds until the next application; -1 while no stroke runs
	irr::s32 getTimer() const { return timer; }

private:
	void startStroke(Terrain& terrain);
	//! One application of the brush in its mode.
	void apply(Terrain& terrain);

	const Brush& brush;
	ICmdSink& history;
	BrushStroke stroke;
	irr::s32 timer = -1;
	//! the running stroke's command, until the history takes it
	std::unique_ptr<TerrainCmd> pending;
	Terrain* strokeTerrain = nullptr;
	//! the height a flattening stroke levels the ground to
	irr::f32 flattenHeight = 0.f;
};

#endif
