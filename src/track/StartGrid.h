#ifndef VTE_TRACK_STARTGRID_H
#define VTE_TRACK_STARTGRID_H

#include "roads/DriveLine.h"

#include <irrlicht.h>

#include <string>
#include <vector>

//! Where the game lines the karts up: behind the start of the drive line's first
//! quad, in rows of `kartsPerRow` centred across the drive line, `sidewards` apart
//! across it and `forwards` apart along it, `upwards` above it. The export writes
//! it as the scene's default start.
class StartGrid
{
public:
	//! The karts the grid must hold: as many as the races the game was seen to
	//! start (two AI karts and a player), the first row of its usual grid. Further
	//! rows stand behind the drive line's start, where a closed drive line has
	//! quads and an open one none.
	static constexpr irr::u32 RaceKarts = 3;
	//! How far a kart's place stays inside the quads' edge: half a kart.
	static constexpr irr::f32 KartHalfWidth = 0.5f;
	//! Closer than this karts would touch; rows get fewer karts instead.
	static constexpr irr::f32 MinSidewards = 1.2f;

	irr::u32 kartsPerRow = 3;
	irr::f32 forwards = 1.5f;
	irr::f32 sidewards = 3.f;
	irr::f32 upwards = 0.1f;

	//! The grid for a drive line with these quads: the game's usual one where
	//! every kart of a race starts on them with half a kart to either side, else
	//! the widest that does, with fewer karts to a row where need be (one behind the
	//! other when that fits better).
	static StartGrid fitting(const std::vector<DriveLine::Quad>& quads);
	//! How many karts of a race start on the quads, with half a kart to either side.
	irr::u32 fitted(const std::vector<DriveLine::Quad>& quads) const;
	//! Where kart `kart` (from 0) starts: row 0 on the first quad's near edge,
	//! each further row `forwards` further back against the driving direction.
	irr::core::vector3df place(const std::vector<DriveLine::Quad>& quads, irr::u32 kart) const;
	//! The scene file's default-start element.
	std::string sceneText() const;

	//! Whether the point lies on the quad seen from above; `height` gets the quad's
	//! height there.
	static bool onQuad(const DriveLine::Quad& quad, const irr::core::vector3df& point, irr::f32* height = nullptr);
};

#endif
