#ifndef VTE_VIEWPORT_RACEOVERLAY_H
#define VTE_VIEWPORT_RACEOVERLAY_H

#include "roads/DriveLine.h"

#include <irrlicht.h>

#include <vector>

class CheckLineList;
class Track;

//! The race at a glance, drawn over the scene: the drive line's full width as a
//! band of its own colour (its two edges, so that the road under it stays in
//! sight) with chevrons in the driving direction, the start line across the
//! beginning of the drive line (where the game's lap line and start grid are), and
//! each checkline's number in the order the game counts them. Each shortcut the
//! karts can take gets a band and arrows of its own along its side chain.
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

	//! Draws the overlay for the scene manager's active camera; either part may be
	//! null. The shortcuts come from the track's roads, when a track is given.
	void draw(irr::scene::ISceneManager* scene, const DriveLine* driveLine, const CheckLineList* checkLines,
		const Track* track = nullptr) const;

	//! The band's edges and the chevrons (one every few units along the line, two
	//! bars of two triangles each) as triangles, each three vertices; empty for a
	//! drive line without geometry.
	static std::vector<irr::video::S3DVertex> bandTriangles(const DriveLine& driveLine);
	static std::vector<irr::video::S3DVertex> arrowTriangles(const DriveLine& driveLine);
	//! The same along a chain of quads, each entered where the one before it was left.
	static std::vector<irr::video::S3DVertex> bandTriangles(const std::vector<DriveLine::Quad>& chain);
	static std::vector<irr::video::S3DVertex> arrowTriangles(const std::vector<DriveLine::Quad>& chain);
	//! The side chains of the shortcuts the karts can take on the track.
	static std::vector<std::vector<DriveLine::Quad>> shortcutChains(const Track& track);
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
	//! The chains of the track, found again only when its roads or drive line changed.
	const std::vector<std::vector<DriveLine::Quad>>& chainsOf(const Track& track) const;

	irr::gui::IGUIFont* font = nullptr;
	mutable std::vector<irr::f32> chainsFingerprint;
	mutable std::vector<std::vector<DriveLine::Quad>> chains;
};

#endif
