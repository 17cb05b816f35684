#ifndef VTE_TRACK_TRACKCHECK_H
#define VTE_TRACK_TRACKCHECK_H

#include "track/BranchGraph.h"
#include "track/StartGrid.h"
#include "track/SurfaceMap.h"

#include <irrlicht.h>

#include <memory>

#include <string>
#include <vector>

class CheckLineList;
class DriveLine;
class Road;
class Track;

//! Whether the game can race the open track as the export writes it: the drive
//! line, the surface under it, the roads against the ground, the checklines, the
//! shortcuts and the start grid, judged by what the game was seen to need. Each finding names
//! the road, checkline or stretch of the drive line, where it lies, and what the
//! designer can do about it.
class TrackCheck
{
public:
	enum class Problem
	{
		NoDriveLine,
		DriveLineTooShort,
		DriveLineOffSurface,
		ClosingStretchOpen,
		RoadStandsOut,
		RoadSinks,
		NoCheckLines,
		CheckLineNotCrossed,
		CheckLineCrossedAgain,
		CheckLinesOutOfOrder,
		CheckLineHeight,
		KartOffQuads,
		KartOffSurface,
		// the shortcuts (TrackCheckBranches.cpp)
		CheckLineBypassed,
		ShortcutBackwards,
		ShortcutOffSurface,
		UnusableName,
	};
	struct Finding
	{
		Problem problem;
		std::string text;
		//! where it lies, seen from above
		bool placed = false;
		irr::f32 x = 0.f, z = 0.f;
	};

	//! How far a surface may lie from what stands on it, and a road from the
	//! ground beside it.
	static constexpr irr::f32 SurfaceTolerance = 0.5f;
	//! How far a checkline may lie from the drive line's height where they cross.
	static constexpr irr::f32 CheckLineTolerance = 1.f;
	//! Findings the message window lists before "and N more".
	static constexpr std::size_t Shown = 4;

	explicit TrackCheck(const Track& track);

	const std::vector<Finding>& findings() const { return found; }
	bool passed() const { return found.empty(); }
	//! The first `Shown` findings, numbered, and how many more there are.
	std::string listing() const;
	//! The text of "Check track": the findings, or that the game can race the track.
	std::string report() const;
	//! The loop and the shortcuts the check read from the roads, for the export to
	//! write; null when the drive line has no quads.
	const BranchGraph* branches() const { return graph.get(); }

private:
	//! How the findings write a length ("0.7 m") and a place on the ground ("(161, 185)"),
	//! with a point whatever the locale; the branch findings write theirs the same way.
	static std::string metres(irr::f32 value);
	static std::string place(const irr::core::vector3df& p);

	void checkDriveLine();
	void checkSurfaceUnderQuads();
	void checkClosingStretch();
	void checkRoad(const Road& road, irr::u32 part);
	void checkCheckLines(const CheckLineList& checkLines);
	void checkStartGrid();
	void checkBranches();
	void checkBypassedCheckLines(const std::vector<BranchGraph::Shortcut>& shortcuts);
	void checkShortcutSurface(const BranchGraph::Shortcut& shortcut);
	void checkNames();
	void add(Problem problem, const std::string& text, const irr::core::vector3df* at = nullptr);

	const Track& track;
	const DriveLine* driveLine = nullptr;
	SurfaceMap surface;
	std::unique_ptr<BranchGraph> graph;
	std::vector<Finding> found;
};

#endif
