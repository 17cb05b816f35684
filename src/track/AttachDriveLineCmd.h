#ifndef VTE_TRACK_ATTACHDRIVELINECMD_H
#define VTE_TRACK_ATTACHDRIVELINECMD_H

#include "commands/ICmd.h"
#include "roads/ControlPoint.h"

#include <irrlicht.h>

#include <memory>
#include <vector>

class Road;
class RoadBase;

//! "Attach to DriveLine" as one step: the drive line gets the road's course
//! (`DriveLineCourse`) after the points it has, and, when it had none, the width
//! the course asks for. Undo takes the points out again, markers hidden.
class AttachDriveLineCmd : public ICmd
{
public:
	//! Lays the course now and returns the applied step; null when nothing was
	//! added (a road without a course, or a drive line that is full).
	static std::unique_ptr<AttachDriveLineCmd> attach(RoadBase* driveLine, const Road& road);

	void redo() override;
	void undo() override;

	irr::u32 addedPoints() const { return added; }

private:
	AttachDriveLineCmd(RoadBase* driveLine, irr::u32 added, irr::f32 oldWidth, irr::f32 newWidth);

	RoadBase* driveLine;
	irr::u32 added;
	irr::f32 oldWidth, newWidth;
	//! the points taken out by the last undo, in the drive line's order
	std::vector<ControlPoint> saved;
};

#endif
