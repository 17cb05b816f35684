#ifndef VTE_VIEWPORT_RACEOVERLAY_H
#define VTE_VIEWPORT_RACEOVERLAY_H

#include <irrlicht.h>

#include <vector>

class CheckLineList;
class DriveLine;

//! The race at a glance, drawn over the scene: the drive line's full width as a
//! band of its own colour (its two edges, so that the road under it stays in
//! sight) with chevrons in the driving direction, the start line across the
//! beginning of the drive line (where the game's lap line and start grid are), and
//! each checkline's number in the order the game counts them.
//!
//! It only reads the drive line's strip and the checklines' end points; what the
//! game gets from them is theirs alone.
class RaceOverlay
{
public:
	struct Label
	{
		irr::core::vector3df at;
		irr::core::stringw text;
	};

	//! The font of the labels; none draws the shapes alone.
	void setFont(irr::gui::IGUIFont* labelFont) { font = labelFont; }

	//! Draws the overlay for the scene manager's active camera; either part may be null.
	void draw(irr::scene::ISceneManager* scene, const DriveLine* driveLine, const CheckLineList* checkLines) const;

	//! The band's edges and the chevrons (one every few units along the line, two
	//! bars of two triangles each) as triangles, each three vertices; empty for a
	//! drive line without geometry.
	static std::vector<irr::video::S3DVertex> bandTriangles(const DriveLine& driveLine);
	static std::vector<irr::video::S3DVertex> arrowTriangles(const DriveLine& driveLine);
	//! The chequered start line across the drive line's first section.
	static std::vector<irr::video::S3DVertex> startTriangles(const DriveLine& driveLine);
	//! "1", "2", ... at the middle of each checkline the game counts, in its order,
	//! where the line is drawn and exported (at the drive line's height where they
	//! cross), and "Start" at the start line while `startShown`.
	static std::vector<Label> labels(const DriveLine* driveLine, const CheckLineList* checkLines,
		bool startShown = true);

	static const irr::video::SColor BandColour;
	static const irr::video::SColor ArrowColour;

private:
	static void drawTriangles(irr::video::IVideoDriver* driver, const std::vector<irr::video::S3DVertex>& triangles);
	void drawLabel(irr::scene::ISceneManager* scene, const Label& label) const;

	irr::gui::IGUIFont* font = nullptr;
};

#endif
