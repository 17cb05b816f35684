/*
 * Keeps the checklines in placement order, with their undo state, and draws, saves, loads and
 * exports them. A new line is built in `pending` by startCheckLine() and nextPoint(), and joins
 * the list only when complete. undoAdd() and redoAdd() move the end of the active prefix, while
 * setRemoved() flags a line in place. Drawing, saving and exporting all go through keptLines(), so
 * they agree on which lines count.
 */
#include "roads/CheckLineList.h"

#include "base/FiniteVector.h"
#include "base/RecordReader.h"
#include "base/RecordWriter.h"
#include "base/SceneIds.h"
#include "roads/DriveLine.h"

#include <cmath>

#include <locale>

using namespace irr;

namespace
{
std::ostream& operator<<(std::ostream& out, const core::vector3df& p)
{
	return out << p.X << " " << p.Y << " " << p.Z;
}

void show(const CheckLine& line, bool visible)
{
	line.p1->setVisible(visible);
	line.p2->setVisible(visible);
}
} // namespace

CheckLineList::CheckLineList(scene::ISceneManager* manager) : manager(manager) {}

CheckLineList::~CheckLineList()
{
	// The pending line is not in the list yet, so clear() would miss its spheres.
	removePending();
	clear();
}

scene::ISceneNode* CheckLineList::makeSphere()
{
	return manager->addSphereSceneNode(0.2f, 16, nullptr, SceneId::MarkerBase);
}

// Either end may be null: a pending line can have one sphere or none.
void CheckLineList::removeSpheres(const CheckLine& line)
{
	if (line.p1)
		line.p1->remove();
	if (line.p2)
		line.p2->remove();
}

void CheckLineList::discardUndone()
{
	// With three lines of which the last was undone, this stops at the third, and only that one is
	// erased.
	auto firstInactive = lines.begin();
	while (firstInactive != lines.end() && firstInactive->active)
		++firstInactive;
	for (auto it = firstInactive; it != lines.end(); ++it)
		removeSpheres(*it);
	lines.erase(firstInactive, lines.end());
}

scene::ISceneNode* CheckLineList::startCheckLine()
{
	discardUndone();
	removePending();
	pending.p1 = makeSphere();
	return pending.p1;
}

scene::ISceneNode* CheckLineList::nextPoint()
{
	// Null is also the answer when no line was started, so it doesn't by itself mean that a line
	// was completed.
	if (!pending.p1)
		return nullptr;
	if (!pending.p2)
	{
		pending.p2 = makeSphere();
		return pending.p2;
	}
	// a line undone while this one was placed would stand before it and hide it
	// from drawing, saving and the export: it goes for good, as its redo does
	discardUndone();
	pending.active = true;
	lines.push_back(pending);
	// The spheres now belong to the list's copy; without this reset removePending() would remove
	// them from under it.
	pending = CheckLine();
	return nullptr;
}

void CheckLineList::removePending()
{
	removeSpheres(pending);
	pending = CheckLine();
}

void CheckLineList::redoAdd()
{
	// The first inactive line is the one undone last, because undoAdd() works backwards from the
	// end of the active prefix.
	for (CheckLine& line : lines)
		if (!line.active)
		{
			line.active = true;
			show(line, true);
			return;
		}
}

void CheckLineList::undoAdd()
{
	if (lines.empty())
		return;
	// The search stops one past the last active line, hence the step back. When no line is active
	// it stays on the first, which is merely hidden again.
	auto it = lines.begin();
	while (it != lines.end() && it->active)
		++it;
	if (it != lines.begin())
		--it;
	it->active = false;
	show(*it, false);
}

// The line keeps its place in the list, so undoing a removal also restores its position in the lap
// order.
void CheckLineList::setRemoved(scene::ISceneNode* sphere, bool flag)
{
	for (CheckLine& line : lines)
		if (sphere && (line.p1 == sphere || line.p2 == sphere))
		{
			line.removed = flag;
			show(line, !flag);
			return;
		}
}

bool CheckLineList::isCheckLineNode(scene::ISceneNode* sphere) const
{
	for (const CheckLine& line : lines)
		if (sphere && (line.p1 == sphere || line.p2 == sphere))
			return true;
	return false;
}

std::list<const CheckLine*> CheckLineList::keptLines() const
{
	// The pointers lead into `lines` and hold only until their line is erased.
	std::list<const CheckLine*> kept;
	for (const CheckLine& line : lines)
	{
		if (!line.active)
			break;
		if (!line.removed)
			kept.push_back(&line);
	}
	return kept;
}

std::pair<core::vector3df, core::vector3df> CheckLineList::exportedEnds(const CheckLine& line,
	const DriveLine* driveLine)
{
	core::vector3df a = line.p1->getPosition(), b = line.p2->getPosition();
	if (!driveLine)
		return {a, b};
	// the game counts a crossing only near the line's height (a line in a cut with
	// its ends on the banks is never counted): the drive line's height is where
	// the karts cross it
	const std::vector<DriveLine::Crossing> crossed = driveLine->crossings(a, b);
	// Only the height changes: ends placed at heights 5 and 7, first crossed at height 2, both
	// come out at 2 with X and Z as they were.
	if (!crossed.empty())
		a.Y = b.Y = crossed.front().at.Y;
	return {a, b};
}

void CheckLineList::render(const DriveLine* driveLine) const
{
	video::IVideoDriver* driver = manager->getVideoDriver();
	// unlit, so the lines show their own red
	video::SMaterial material;
	material.Lighting = false;
	driver->setMaterial(material);
	// The ends are used as world coordinates, so a transform left by something drawn earlier would
	// shift the lines.
	driver->setTransform(video::ETS_WORLD, core::matrix4());
	for (const CheckLine* line : keptLines())
	{
		const std::pair<core::vector3df, core::vector3df> ends = exportedEnds(*line, driveLine);
		driver->draw3DLine(ends.first, ends.second, video::SColor(0xFFFF0000));
	}
}

void CheckLineList::clear()
{
	for (const CheckLine& line : lines)
		removeSpheres(line);
	lines.clear();
}

bool CheckLineList::save(io::IWriteFile* file) const
{
	RecordWriter out(file);
	const std::list<const CheckLine*> kept = keptLines();
	// The count must be that of the kept lines, since load() reads exactly that many pairs of
	// points.
	out.writeU32(static_cast<u32>(kept.size()));
	for (const CheckLine* line : kept)
	{
		out.writeVec3(line->p1->getPosition());
		out.writeVec3(line->p2->getPosition());
	}
	return out.ok();
}

bool CheckLineList::load(io::IReadFile* file)
{
	clear();
	RecordReader in(file);
	const u32 count = in.readU32();
	// 24 bytes a line: a count the file cannot hold is refused before anything is made
	if (!in.ok() || count > MaxStoredLines || count * 24 > in.remaining())
		return false;
	for (u32 i = 0; i < count; ++i)
	{
		const core::vector3df a = in.readVec3();
		const core::vector3df b = in.readVec3();
		// a line at no finite place can't be crossed, and the game can't read "nan"
		if (!in.ok() || !isFinite(a) || !isFinite(b))
			return false;
		// Spheres are made only after both ends were read and checked, so a damaged line leaves
		// none behind in the scene.
		CheckLine line;
		line.p1 = makeSphere();
		line.p1->setPosition(a);
		line.p2 = makeSphere();
		line.p2->setPosition(b);
		line.active = true;
		lines.push_back(line);
	}
	return true;
}

void CheckLineList::exportChecks(std::ostream& out, const DriveLine* driveLine) const
{
	// The stream's own locale might write a decimal comma or group digits; it is put back at the
	// end.
	const std::locale previous = out.imbue(std::locale::classic());
	const std::list<const CheckLine*> kept = keptLines();
	out << "  <checks>\n" << "    <check-lap kind=\"lap\" same-group=\"0\"";
	if (kept.empty())
		out << "/>\n";
	else
	{
		out << " other-ids = \"1\" />\n";
		// Groups count from 1 because 0 is the lap check. Each line activates the next and the
		// last one activates the lap: with three lines the other-ids are 2, 3 and 0.
		u32 j = 1;
		for (const CheckLine* line : kept)
		{
			const u32 next = j < kept.size() ? j + 1 : 0;
			const std::pair<core::vector3df, core::vector3df> ends = exportedEnds(*line, driveLine);
			out << "    <check-line kind=\"activate\" other-ids=\"" << next << "\" p1=\""
				<< ends.first << "\" p2=\"" << ends.second
				<< "\" same-group=\"" << j << "\"/>\n";
			++j;
		}
	}
	out << "  </checks>\n";
	out.imbue(previous);
}
