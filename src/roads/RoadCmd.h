#ifndef VTE_ROADS_ROADCMD_H
#define VTE_ROADS_ROADCMD_H

#include "commands/ICmd.h"
#include "roads/ControlPoint.h"

#include <irrlicht.h>

class IRoad;
class ISpline;

//! Adds, moves or (with `inverse`) removes one control point of a road. While the
//! point is out of the spline the command keeps its record, markers hidden.
class RoadCmd : public ICmd
{
public:
	//! A point still to be placed by `update`; with `inverse` an existing point to
	//! delete (chosen with `setIndex`, removed by `redo`).
	RoadCmd(IRoad* road, bool insert, bool inverse);
	//! The road's last control point, which already exists.
	explicit RoadCmd(IRoad* road);

	//! Places the point at pos or moves it there, and rebuilds the road. A spline
	//! that is full gets no new point.
	void update(const irr::core::vector3df& pos);
	void redo() override;
	void undo() override;

	//! Which point a deleting command removes.
	void setIndex(irr::s32 i) { index = i; }
	irr::s32 getIndex() const { return index; }
	bool isPresent() const { return present; }

private:
	void add();
	void remove();

	IRoad* road;
	ISpline* spline;
	irr::core::vector3df lastPos;
	bool insert;
	bool present;
	bool inverse;
	irr::s32 index = 0;
	ControlPoint saved;
	bool warnedFull = false;
};

#endif
