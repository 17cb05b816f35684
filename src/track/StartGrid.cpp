#include "track/StartGrid.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

using namespace irr;

namespace
{
core::vector3df flat(core::vector3df v)
{
	v.Y = 0.f;
	return v.normalize();
}

//! The point's weights in the triangle a, b, c seen from above; false outside it.
bool inTriangle(const core::vector3df& a, const core::vector3df& b, const core::vector3df& c,
	const core::vector3df& p, f32* height)
{
	const f32 area = (b.X - a.X) * (c.Z - a.Z) - (c.X - a.X) * (b.Z - a.Z);
	if (!(std::fabs(area) > 1e-9f))
		return false;
	const f32 wb = ((p.X - a.X) * (c.Z - a.Z) - (c.X - a.X) * (p.Z - a.Z)) / area;
	const f32 wc = ((b.X - a.X) * (p.Z - a.Z) - (p.X - a.X) * (b.Z - a.Z)) / area;
	const f32 wa = 1.f - wb - wc;
	const f32 slack = -1e-4f;
	if (wa < slack || wb < slack || wc < slack)
		return false;
	if (height)
		*height = wa * a.Y + wb * b.Y + wc * c.Y;
	return true;
}
} // namespace

u32 StartGrid::fitted(const std::vector<DriveLine::Quad>& quads) const
{
	if (quads.empty())
		return 0;
	const core::vector3df across = flat(quads[0].p[1] - quads[0].p[0]) * KartHalfWidth;
	auto onSome = [&](const core::vector3df& p) {
		for (const DriveLine::Quad& q : quads)
			if (onQuad(q, p))
				return true;
		return false;
	};
	u32 count = 0;
	for (u32 kart = 0; kart < RaceKarts; ++kart)
	{
		const core::vector3df p = place(quads, kart);
		if (onSome(p) && onSome(p - across) && onSome(p + across))
			++count;
	}
	return count;
}

StartGrid StartGrid::fitting(const std::vector<DriveLine::Quad>& quads)
{
	// measured in the game (GAME.md): a kart whose place lies on no quad starts "not
	// on track", and the usual grid, 3 m apart, put the first kart of every race
	// off a 4 m wide drive line. Rows of three as far apart as the quads allow,
	// then of two, then one behind the other; where none holds every kart, the
	// one that holds the most.
	StartGrid best;
	best.kartsPerRow = 1;
	u32 bestCount = best.fitted(quads);
	for (u32 perRow = 3; perRow >= 2; --perRow)
	{
		StartGrid tried;
		tried.kartsPerRow = perRow;
		// in whole tenths of a metre, as the scene file writes them
		for (s32 tenths = 30; tenths >= static_cast<s32>(MinSidewards * 10.f + 0.5f); --tenths)
		{
			tried.sidewards = static_cast<f32>(tenths) / 10.f;
			const u32 count = tried.fitted(quads);
			if (count == RaceKarts)
				return tried;
			if (count > bestCount)
			{
				best = tried;
				bestCount = count;
			}
		}
	}
	return best;
}

core::vector3df StartGrid::place(const std::vector<DriveLine::Quad>& quads, u32 kart) const
{
	if (quads.empty())
		return core::vector3df();
	const DriveLine::Quad& first = quads[0];
	const core::vector3df ahead = flat(first.exit() - first.entry());
	const core::vector3df across = flat(first.p[1] - first.p[0]);
	const u32 perRow = core::max_(kartsPerRow, 1u);
	const f32 row = static_cast<f32>(kart / perRow);
	const f32 column = static_cast<f32>(kart % perRow) - static_cast<f32>(perRow - 1) / 2.f;
	return first.entry() - ahead * (row * forwards) + across * (column * sidewards)
		+ core::vector3df(0.f, upwards, 0.f);
}

std::string StartGrid::sceneText() const
{
	std::ostringstream out;
	out.imbue(std::locale::classic());
	out << std::fixed << std::setprecision(2);
	out << "  <default-start   karts-per-row = \"" << kartsPerRow << "\"\n"
		<< "                   forwards-distance =\"" << forwards << "\"\n"
		<< "                   sidewards-distance=\"" << sidewards << "\"\n"
		<< "                   upwards-distance  =\"" << upwards << "\"/>\n";
	return out.str();
}

bool StartGrid::onQuad(const DriveLine::Quad& quad, const core::vector3df& point, f32* height)
{
	return inTriangle(quad.p[0], quad.p[1], quad.p[2], point, height)
		|| inTriangle(quad.p[0], quad.p[2], quad.p[3], point, height);
}
