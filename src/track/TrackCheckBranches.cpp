// The track check's findings about shortcuts: what the game was seen to need of a
// side chain of quads (GAME.md, "Branches").
#include "track/TrackCheck.h"

#include "roads/CheckLineList.h"
#include "roads/Road.h"
#include "track/Track.h"

#include <cmath>

using namespace irr;

namespace
{
std::string named(const BranchGraph::Shortcut& shortcut)
{
	return std::string("the shortcut \"") + shortcut.road->getName() + "\"";
}
} // namespace

void TrackCheck::checkBranches()
{
	graph = std::make_unique<BranchGraph>(track);
	std::vector<BranchGraph::Shortcut> raced;
	for (const BranchGraph::Shortcut& s : graph->shortcuts())
	{
		if (!s.backwards)
		{
			raced.push_back(s);
			checkShortcutSurface(s);
			continue;
		}
		add(Problem::ShortcutBackwards, std::string("Road \"") + s.road->getName() + "\" leaves the drive line at "
			+ place(s.leavesAt) + " and rejoins it at " + place(s.rejoinsAt) + ", before where it left in the lap: "
			"it would send the karts backwards, so the export leaves it out of their way. Lay the road again from "
			"the end where the karts should leave the drive line.", &s.leavesAt);
	}
	checkBypassedCheckLines(raced);
}

void TrackCheck::checkBypassedCheckLines(const std::vector<BranchGraph::Shortcut>& shortcuts)
{
	if (shortcuts.empty())
		return;
	// measured in the game (GAME.md): a checkline on the stretch a branch bypasses
	// is never crossed by a kart that takes the branch, and no kart finished a lap
	u32 number = 0;
	for (const CheckLine* line : track.getCheckLines().keptLines())
	{
		++number;
		const std::vector<DriveLine::Crossing> crossed =
			driveLine->crossings(line->p1->getPosition(), line->p2->getPosition());
		if (crossed.empty())
			continue; // found already: it crosses no way at all
		for (const BranchGraph::Shortcut& s : shortcuts)
			if (crossed.front().quad > s.leaves && crossed.front().quad < s.rejoins)
			{
				add(Problem::CheckLineBypassed, "Checkline " + std::to_string(number) + " at "
					+ place(crossed.front().at) + " lies on the stretch of the drive line that " + named(s)
					+ " bypasses: no lap counts for a kart that takes it: move the checkline where every way passes.",
					&crossed.front().at);
				break;
			}
	}
}

void TrackCheck::checkShortcutSurface(const BranchGraph::Shortcut& shortcut)
{
	// measured in the game (GAME.md): a side chain off the roads' surface was
	// driven only through rescues; like the loop, each quad must lie on it
	const std::vector<DriveLine::Quad>& quads = shortcut.quads;
	std::size_t first = quads.size(), last = 0;
	f32 worst = 0.f;
	bool over = false;
	for (std::size_t i = 0; i < quads.size(); ++i)
	{
		const core::vector3df c = quads[i].centre();
		f32 height = 0.f;
		const bool any = surface.nearest(c.X, c.Z, c.Y, height);
		if (any && std::fabs(c.Y - height) <= SurfaceTolerance)
			continue;
		first = std::min(first, i);
		last = i;
		if (!any)
			over = true;
		else if (std::fabs(c.Y - height) > std::fabs(worst))
			worst = c.Y - height;
	}
	if (first == quads.size())
		return;
	const core::vector3df at = quads[first].centre();
	const std::string how = over ? "lie over no ground or road"
		: "lie up to " + metres(std::fabs(worst)) + (worst > 0.f ? " above" : " below") + " the ground and roads";
	add(Problem::ShortcutOffSurface, "The quads of " + named(shortcut) + " from " + place(at) + " (" + std::to_string(first + 1)
		+ " to " + std::to_string(last + 1) + " of " + std::to_string(quads.size()) + ") " + how + ": the karts "
		"can't follow it there. Select the road and click \"Fit terrain to road\", or lay its ends on the drive "
		"line's road.", &at);
}
