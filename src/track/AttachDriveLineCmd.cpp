/*
 * Appends a road's course to a drive line's spline and can take it off again. `attach` does the
 * work before it builds the command, so undo is the first step to follow. Undo moves the added
 * points into `saved`; redo appends them from there and empties it.
 */
#include "track/AttachDriveLineCmd.h"

#include "roads/Road.h"
#include "roads/RoadBase.h"
#include "roads/Spline.h"
#include "track/DriveLineCourse.h"

using namespace irr;

AttachDriveLineCmd::AttachDriveLineCmd(RoadBase* driveLine, u32 added, f32 oldWidth, f32 newWidth)
	: driveLine(driveLine), added(added), oldWidth(oldWidth), newWidth(newWidth)
{
}

std::unique_ptr<AttachDriveLineCmd> AttachDriveLineCmd::attach(RoadBase* driveLine, const Road& road)
{
	Spline* spline = driveLine ? driveLine->getSpline() : nullptr;
	if (!spline || static_cast<const RoadBase*>(&road) == driveLine)
		return nullptr;
	const std::vector<DriveLineCourse::Point> course = DriveLineCourse::alongRoad(road);
	if (course.empty() || spline->isFull())
		return nullptr;
	const f32 oldWidth = driveLine->getWidth();
	// a drive line laid before keeps its width; each stretch's own width is in its points
	const f32 width = spline->getPointCount() == 0 ? DriveLineCourse::widthOf(road) : oldWidth;
	u32 added = 0;
	for (const DriveLineCourse::Point& point : course)
	{
		// The spline can fill up midway; `added` then counts just the points laid, which undo
		// relies on.
		if (spline->isFull())
			break;
		const s32 i = spline->addControlPoint(point.position, point.normal);
		// the spline takes a point's width factor from its width marker
		const f32 factor = width > 0.f ? point.width / width : 1.f;
		// A 6 m stretch on a 4 m wide line gets the factor 1.5.
		spline->getControlPoint(static_cast<u32>(i)).widthNode->setPosition(core::vector3df(factor, 0.f, 0.f));
		++added;
	}
	if (width != oldWidth)
		driveLine->setWidth(width);
	driveLine->refresh();
	return std::unique_ptr<AttachDriveLineCmd>(new AttachDriveLineCmd(driveLine, added, oldWidth, width));
}

void AttachDriveLineCmd::undo()
{
	Spline* spline = driveLine->getSpline();
	// Points in `saved` mean the step is undone already; going on would remove points laid before
	// it.
	if (!saved.empty())
		return;
	// Taken from the end and put in front, so `saved` keeps the spline's order.
	for (u32 k = 0; k < added && spline->getPointCount() > 0; ++k)
		saved.insert(saved.begin(), spline->removeControlPoint(static_cast<s32>(spline->getPointCount()) - 1));
	driveLine->setWidth(oldWidth);
	driveLine->refresh();
}

void AttachDriveLineCmd::redo()
{
	Spline* spline = driveLine->getSpline();
	for (const ControlPoint& point : saved)
		spline->appendControlPoint(point);
	saved.clear();
	driveLine->setWidth(newWidth);
	driveLine->refresh();
}
