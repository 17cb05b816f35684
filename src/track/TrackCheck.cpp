// The track check: what the game needs of an exported track, measured by racing
// exported folders with AI karts, turned into findings a designer can act on.
#include "track/TrackCheck.h"

#include "roads/CheckLineList.h"
#include "roads/DriveLine.h"
#include "roads/Spline.h"
#include "roads/Road.h"
#include "terrain/Terrain.h"
#include "track/MeshTriangles.h"
#include "track/Track.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

using namespace irr;

namespace
{
// The figures are written with a point whatever the locale: the engine's file dialogs
// set the desktop's locale, and on a German desktop printf would then write "0,7 m".
std::string fixed(f64 value, int decimals)
{
	std::ostringstream out;
	out.imbue(std::locale::classic());
	out << std::fixed << std::setprecision(decimals) << value;
	return out.str();
}

std::string metres(f32 value)
{
	return fixed(value, 1) + " m";
}

std::string where(const core::vector3df& p)
{
	return "(" + fixed(p.X, 0) + ", " + fixed(p.Z, 0) + ")";
}

//! A stretch of consecutive items (quads, road sections) that share a fault.
struct Run
{
	std::size_t first, last, worst;
};

//! The stretches of items whose `bad` holds, the worst of each by `badness`.
template <typename Bad, typename Badness>
std::vector<Run> runs(std::size_t count, Bad bad, Badness badness)
{
	std::vector<Run> out;
	for (std::size_t i = 0; i < count; ++i)
	{
		if (!bad(i))
			continue;
		if (out.empty() || out.back().last + 1 != i)
			out.push_back(Run{i, i, i});
		Run& run = out.back();
		run.last = i;
		if (badness(i) > badness(run.worst))
			run.worst = i;
	}
	return out;
}

//! How far the points run along from first to last, one more step when they are one.
f32 lengthOf(const std::vector<core::vector3df>& points, const Run& run)
{
	f32 length = 0.f;
	for (std::size_t i = run.first; i < run.last; ++i)
		length += points[i].getDistanceFrom(points[i + 1]);
	if (run.first == run.last && run.last + 1 < points.size())
		length = points[run.last].getDistanceFrom(points[run.last + 1]);
	return length;
}

core::vector3df flat(core::vector3df v)
{
	v.Y = 0.f;
	return v.normalize();
}

//! "kart 2", "karts 1 and 3", "karts 1, 2 and 3".
std::string karts(const std::vector<u32>& numbers)
{
	std::string out = numbers.size() == 1 ? "kart " : "karts ";
	for (std::size_t i = 0; i < numbers.size(); ++i)
		out += (i == 0 ? "" : i + 1 == numbers.size() ? " and " : ", ") + std::to_string(numbers[i]);
	return out;
}
} // namespace

TrackCheck::TrackCheck(const Track& track) : track(track)
{
	if (track.getTerrain())
		surface.addTerrain(*track.getTerrain());
	// the exported mesh: every road with a curve; the drive line is no geometry
	const core::array<RoadBase*>& roads = track.getRoads();
	for (u32 i = 1; i < roads.size(); ++i)
	{
		const Road* road = dynamic_cast<const Road*>(roads[i]);
		if (road && road->getSpline() && road->getSpline()->getPointCount() > 1)
			surface.addMesh(*road->getMeshBuffer(), i);
	}
	surface.build();

	checkNames();
	checkDriveLine();
	if (driveLine)
	{
		checkClosingStretch();
		checkSurfaceUnderQuads();
	}
	for (u32 i = 1; i < roads.size(); ++i)
	{
		const Road* road = dynamic_cast<const Road*>(roads[i]);
		if (road && road->getSpline() && road->getSpline()->getPointCount() > 1)
			checkRoad(*road, i);
	}
	checkCheckLines(track.getCheckLines());
	if (driveLine)
	{
		checkBranches();
		checkStartGrid();
	}
	// the map reads the roads' meshes where they lie, and they may change once the
	// check is made
	surface = SurfaceMap();
}

std::string TrackCheck::metres(f32 value)
{
	return ::metres(value);
}

std::string TrackCheck::place(const core::vector3df& p)
{
	return where(p);
}

void TrackCheck::add(Problem problem, const std::string& text, const core::vector3df* at)
{
	Finding finding{problem, text};
	if (at)
	{
		finding.placed = true;
		finding.x = at->X;
		finding.z = at->Z;
	}
	found.push_back(finding);
}

void TrackCheck::checkDriveLine()
{
	const DriveLine* line = track.getDriveLine();
	if (!line || !line->getSpline())
	{
		add(Problem::NoDriveLine, "The track has no drive line: the export writes no quads.xml, and the game "
			"can't load the track. Open the track file again, or make the track anew.");
		return;
	}
	// the game loads a track only with its quads
	if (line->getSpline()->getPointCount() < 2 || line->getQuads().empty())
	{
		add(Problem::DriveLineTooShort, "The drive line has fewer than two points: the export writes no "
			"quads.xml, and the game can't load the track. Give it points (\"Attach to DriveLine\", or R and "
			"\"Add ControlPoint\").");
		return;
	}
	driveLine = line;
}

void TrackCheck::checkClosingStretch()
{
	// measured in the game (GAME.md): its graph is one loop, and it goes from the
	// last quad to the first whatever lies between them; without quads there the
	// karts' path and the lap have a gap
	const std::vector<DriveLine::Quad>& quads = driveLine->getQuads();
	f32 length = 0.f;
	for (const DriveLine::Quad& q : quads)
		length += q.exit().getDistanceFrom(q.entry());
	const f32 mean = length / static_cast<f32>(quads.size());
	const core::vector3df end = quads.back().exit(), start = quads.front().entry();
	const f32 gap = end.getDistanceFrom(start);
	if (gap <= core::max_(1.f, 2.f * mean))
		return;
	add(Problem::ClosingStretchOpen, "The drive line ends at " + where(end) + ", " + metres(gap)
		+ " from its start at " + where(start) + ", with no quads between: the game drives from its last "
		"quad straight to its first, a gap in the karts' path and in the lap. Select the drive line (R) and "
		"tick \"Closed Road\", or give it points up to its start.", &end);
}

void TrackCheck::checkSurfaceUnderQuads()
{
	// measured in the game (GAME.md): the karts drive on the exported mesh and the
	// AI steers along the quads, so each quad must lie on the ground or a road
	const std::vector<DriveLine::Quad>& quads = driveLine->getQuads();
	const f32 missing = std::numeric_limits<f32>::infinity();
	std::vector<f32> off(quads.size(), 0.f);
	std::vector<core::vector3df> centres;
	for (std::size_t i = 0; i < quads.size(); ++i)
	{
		const core::vector3df c = quads[i].centre();
		centres.push_back(c);
		f32 height = 0.f;
		if (!surface.nearest(c.X, c.Z, c.Y, height))
			off[i] = missing;
		else if (std::fabs(c.Y - height) > SurfaceTolerance)
			off[i] = c.Y - height;
	}
	const std::vector<Run> stretches =
		runs(quads.size(), [&](std::size_t i) { return off[i] != 0.f; }, [&](std::size_t i) { return std::fabs(off[i]); });
	for (const Run& run : stretches)
	{
		const f32 worst = off[run.worst];
		const std::string what = run.first == run.last ? "quad " + std::to_string(run.first + 1)
			: "quads " + std::to_string(run.first + 1) + " to " + std::to_string(run.last + 1);
		std::string how;
		if (worst == missing)
			how = "lie over no ground or road";
		else
			how = std::string("lie up to ") + metres(std::fabs(worst)) + (worst > 0.f ? " above" : " below")
				+ " the ground and roads";
		add(Problem::DriveLineOffSurface, "The drive line's " + what + " from " + where(centres[run.first]) + " ("
			+ metres(lengthOf(centres, run)) + ") " + how + ": the karts can't follow it there. Move its points "
			"onto the road (R, then drag them), or lay a road under it.", &centres[run.first]);
	}
}

namespace
{
//! How far a road stands out of the ground beside it, and sinks into it, at each
//! of its cross-sections (the centres of which go to `centres`).
struct RoadAgainstGround
{
	std::vector<core::vector3df> centres;
	std::vector<f32> out, sunk;

	RoadAgainstGround(const Road& road, u32 part, const SurfaceMap& surface) : part(part), surface(surface)
	{
		const scene::IDynamicMeshBuffer* mesh = road.getMeshBuffer();
		m = road.getCrossSection().size();
		const u32 sections = mesh && m >= 2 ? mesh->getVertexCount() / m : 0;
		// the vertices and indices straight from their arrays: asking the buffer for
		// each one was a tenth of the check at the vertex budget. Each pair of
		// neighbouring sections is joined by a strip of two triangles a side of the
		// outline; a closed road's last strip joins its end to its start.
		if (sections < 2 || mesh->getIndexCount() < 6 * m * (sections - 1) || !triangles.read(*mesh))
			return;
		strips = mesh->getIndexCount() / (6 * m);
		centres.resize(sections);
		for (u32 i = 0; i < sections; ++i)
		{
			core::vector3df sum;
			for (u32 k = 0; k < m; ++k)
				sum += triangles.vertex(i * m + k);
			centres[i] = sum / static_cast<f32>(m);
		}
		out.assign(sections, 0.f);
		sunk.assign(sections, 0.f);
		for (std::vector<f32>& a : across)
			a.resize(m);
		for (u32 i = 0; i < sections; ++i)
			measure(i);
	}

private:
	//! The sections on either side of section i (`NoSection` where there is none)
	//! and the strips that join them to it.
	static constexpr u32 NoSection = ~0u;
	u32 before(u32 i) const { return i > 0 ? i - 1 : strips >= centres.size() ? last() : NoSection; }
	u32 after(u32 i) const { return i < last() ? i + 1 : strips >= centres.size() ? 0 : NoSection; }
	u32 last() const { return static_cast<u32>(centres.size()) - 1; }

	//! The highest of a strip's triangles under `at`, `d` across the road from section
	//! i's centre; a quad whose corners all lie to one side of `d` can't hold it.
	void topInStrip(u32 strip, const std::vector<f32>& a, const std::vector<f32>& b, f32 d, const core::vector3df& at,
		bool& found, f32& top) const
	{
		for (u32 k = 0; k < m; ++k)
		{
			const u32 k1 = k + 1 < m ? k + 1 : 0;
			const f32 lo = core::min_(core::min_(a[k], a[k1]), core::min_(b[k], b[k1]));
			const f32 hi = core::max_(core::max_(a[k], a[k1]), core::max_(b[k], b[k1]));
			const f32 slack = 1e-3f * (hi - lo) + 1e-4f;
			if (d < lo - slack || d > hi + slack)
				continue;
			f32 h = 0.f;
			for (u32 t = (strip * m + k) * 2; t < (strip * m + k) * 2 + 2; ++t)
				if (SurfaceMap::heightIn(
						triangles.corner(3 * t), triangles.corner(3 * t + 1), triangles.corner(3 * t + 2), at.X, at.Z, h))
				{
					top = found ? core::max_(top, h) : h;
					found = true;
				}
		}
	}

	//! The road's top at `at`, `d` across from section i's centre: its triangles of
	//! the strips on either side of the section, so that a pass of the same road over
	//! or under it elsewhere (a figure of eight's bridge) is not taken for it; the
	//! whole road's where `at` lies beyond those strips.
	bool topAt(u32 i, f32 d, const core::vector3df& at, f32& top) const
	{
		bool found = false;
		if (before(i) != NoSection)
			topInStrip(i > 0 ? i - 1 : last(), across[0], across[1], d, at, found, top);
		if (after(i) != NoSection)
			topInStrip(i, across[1], across[2], d, at, found, top);
		if (!found)
			found = surface.highest(at.X, at.Z, part, top);
		return found;
	}

	//! The offsets across the road, from section i's centre along `side`, of a
	//! section's vertices.
	void offsets(u32 section, u32 i, const core::vector3df& side, std::vector<f32>& to) const
	{
		for (u32 k = 0; section != NoSection && k < m; ++k)
			to[k] = (triangles.vertex(section * m + k) - centres[i]).dotProduct(side);
	}

	void measure(u32 i)
	{
		const core::vector3df ahead = flat(centres[core::min_(i + 1, last())] - centres[i > 0 ? i - 1 : 0]);
		const core::vector3df side(-ahead.Z, 0.f, ahead.X);
		offsets(before(i), i, side, across[0]);
		offsets(i, i, side, across[1]);
		offsets(after(i), i, side, across[2]);
		const f32 lo = *std::min_element(across[1].begin(), across[1].end());
		const f32 hi = *std::max_element(across[1].begin(), across[1].end());
		const f32 width = hi - lo;
		if (!(width > 0.1f))
			return;
		// the road's top just inside each edge against the ground just outside it,
		// and the ground in the middle against the road over it
		const f32 probes[3][2] = {{lo + 0.05f * width, lo - 0.1f}, {hi - 0.05f * width, hi + 0.1f},
			{(lo + hi) / 2.f, (lo + hi) / 2.f}};
		for (int p = 0; p < 3; ++p)
		{
			const core::vector3df top = centres[i] + side * probes[p][0];
			const core::vector3df beside = centres[i] + side * probes[p][1];
			f32 roadTop = 0.f, ground = 0.f;
			if (!topAt(i, probes[p][0], top, roadTop) || !surface.highest(beside.X, beside.Z, SurfaceMap::Ground, ground))
				continue;
			if (p < 2)
				out[i] = core::max_(out[i], roadTop - ground);
			sunk[i] = core::max_(sunk[i], ground - roadTop);
		}
	}

	const u32 part;
	const SurfaceMap& surface;
	u32 m = 0, strips = 0;
	//! the road's mesh, read where it lies
	MeshTriangles triangles;
	//! the offsets across of the sections before, at and after the one measured
	std::vector<f32> across[3];
};
} // namespace

void TrackCheck::checkRoad(const Road& road, u32 part)
{
	// measured in the game (GAME.md): a ring road standing 1 m out of flat ground
	// was never driven round; after "Fit terrain to road" it raced
	const RoadAgainstGround measured(road, part, surface);
	const std::vector<core::vector3df>& centres = measured.centres;
	const std::vector<f32>&out = measured.out, &sunk = measured.sunk;
	const std::size_t sections = centres.size();
	const std::string name = std::string("Road \"") + road.getName() + "\"";
	for (const Run& run : runs(sections, [&](std::size_t i) { return out[i] > SurfaceTolerance; },
			 [&](std::size_t i) { return out[i]; }))
		add(Problem::RoadStandsOut, name + " stands up to " + metres(out[run.worst]) + " out of the ground beside "
			"it along " + metres(lengthOf(centres, run)) + " from " + where(centres[run.first]) + ": the karts "
			"fall off its edge or can't get round. Select the road and click \"Fit terrain to road\".",
			&centres[run.first]);
	for (const Run& run : runs(sections, [&](std::size_t i) { return sunk[i] > SurfaceTolerance; },
			 [&](std::size_t i) { return sunk[i]; }))
		add(Problem::RoadSinks, name + " sinks up to " + metres(sunk[run.worst]) + " into the ground along "
			+ metres(lengthOf(centres, run)) + " from " + where(centres[run.first]) + ": the ground stands over "
			"it or beside it like a wall. Select the road and click \"Fit terrain to road\".", &centres[run.first]);
}

void TrackCheck::checkCheckLines(const CheckLineList& checkLines)
{
	const std::list<const CheckLine*> kept = checkLines.keptLines();
	// measured in the game (GAME.md): a lap counts only after every line was
	// crossed in order, so without lines, or with one never crossed or crossed
	// out of turn, no kart ever finishes a lap
	if (kept.empty())
	{
		add(Problem::NoCheckLines, "The track has no checklines, so its races never end: the game counts a lap "
			"only when a kart has crossed every checkline. Place them across the road in driving order (Road "
			"tab, CHECKLINE).");
		return;
	}
	if (!driveLine)
		return;
	u32 number = 0;
	f32 previousAlong = -1.f;
	u32 previous = 0;
	for (const CheckLine* line : kept)
	{
		++number;
		const core::vector3df a = line->p1->getPosition(), b = line->p2->getPosition();
		const core::vector3df middle = (a + b) / 2.f;
		const std::string name = "Checkline " + std::to_string(number);
		const std::vector<DriveLine::Crossing> crossed = driveLine->crossings(a, b);
		if (crossed.empty())
		{
			add(Problem::CheckLineNotCrossed, name + " at " + where(middle) + " does not cross the drive line: no "
				"kart is counted there, so no lap ever ends. Delete it and place it again with one end on "
				"either side of the road.", &middle);
			continue;
		}
		if (crossed.size() > 1)
			add(Problem::CheckLineCrossedAgain, name + " at " + where(middle) + " crosses the drive line "
				+ std::to_string(crossed.size()) + " times, at " + where(crossed[0].at) + " and " + where(crossed[1].at)
				+ ": a kart crosses it more than once a lap. Place it again across one stretch of road only.", &middle);
		if (previous > 0 && crossed.front().along < previousAlong)
			add(Problem::CheckLinesOutOfOrder, name + " at " + where(crossed.front().at) + " comes before checkline "
				+ std::to_string(previous) + " along the drive line: the game counts them only in the order they "
				"were placed, so no lap ever ends. Place the checklines again in driving order.", &crossed.front().at);
		previous = number;
		previousAlong = crossed.front().along;
		// measured in the game (GAME.md): a crossing counts only near the line's
		// height (from 2.9 m below to 1.5 m above the drive line); within 1 m is safe
		const f32 height = CheckLineList::exportedEnds(*line, driveLine).first.Y;
		for (const DriveLine::Crossing& c : crossed)
			if (std::fabs(height - c.at.Y) > CheckLineTolerance)
			{
				add(Problem::CheckLineHeight, name + " crosses the drive line at " + where(c.at) + " "
					+ metres(std::fabs(height - c.at.Y)) + (height > c.at.Y ? " above" : " below") + " it: the "
					"game counts a crossing only within about 1 m of the drive line's height. Place it again "
					"across one stretch of road only.", &c.at);
				break;
			}
	}
}

void TrackCheck::checkStartGrid()
{
	// measured in the game (GAME.md): the karts start behind the first quad's near
	// edge, and one whose place lies on no quad starts "not on track"
	const std::vector<DriveLine::Quad>& quads = driveLine->getQuads();
	const StartGrid grid = StartGrid::fitting(quads);
	std::vector<u32> offQuads, offSurface;
	core::vector3df firstOffQuads, firstOffSurface;
	for (u32 kart = 0; kart < StartGrid::RaceKarts; ++kart)
	{
		const core::vector3df place = grid.place(quads, kart);
		f32 quadHeight = 0.f;
		bool on = false;
		for (const DriveLine::Quad& q : quads)
			if (StartGrid::onQuad(q, place, &quadHeight))
			{
				on = true;
				break;
			}
		if (!on)
		{
			if (offQuads.empty())
				firstOffQuads = place;
			offQuads.push_back(kart + 1);
			continue;
		}
		f32 height = 0.f;
		if (!surface.nearest(place.X, place.Z, quadHeight, height) || std::fabs(height - quadHeight) > SurfaceTolerance)
		{
			if (offSurface.empty())
				firstOffSurface = place;
			offSurface.push_back(kart + 1);
		}
	}
	if (!offQuads.empty())
		add(Problem::KartOffQuads, "Start grid: " + karts(offQuads) + " of " + std::to_string(StartGrid::RaceKarts)
			+ " would start off every quad, from " + where(firstOffQuads) + ", and the game puts such a kart "
			"\"not on track\". The karts line up behind the drive line's start: close the drive line (R, "
			"\"Closed Road\") or widen it there.", &firstOffQuads);
	if (!offSurface.empty())
		add(Problem::KartOffSurface, "Start grid: " + karts(offSurface) + " would start more than 0.5 m above or "
			"below the ground and roads (or over none), from " + where(firstOffSurface) + ". Lay the drive line's "
			"start on a road as wide as it, or narrow the drive line.", &firstOffSurface);
}

std::string TrackCheck::listing() const
{
	std::string text;
	for (std::size_t i = 0; i < found.size() && i < Shown; ++i)
		text += (i ? "\n" : "") + std::to_string(i + 1) + ". " + found[i].text;
	if (found.size() > Shown)
		text += "\n... and " + std::to_string(found.size() - Shown) + " more.";
	return text;
}

std::string TrackCheck::report() const
{
	if (found.empty())
		return "The game can race this track.";
	const std::string count = found.size() == 1 ? "1 problem" : std::to_string(found.size()) + " problems";
	return "The track check found " + count + ":\n" + listing();
}
