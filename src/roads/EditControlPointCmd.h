#ifndef VTE_ROADS_EDITCONTROLPOINTCMD_H
#define VTE_ROADS_EDITCONTROLPOINTCMD_H

#include "commands/ICmd.h"
#include "roads/ControlPoint.h"

#include <irrlicht.h>

class RoadBase;
class Spline;

//! Adds, moves or (with `inverse`) removes one control point of a road. While the
//! point is out of the spline the command keeps its record, markers hidden.
class EditControlPointCmd : public ICmd
{
public:
	//! A point still to be placed by `update`; with `inverse` an existing point to
	//! delete (chosen with `setIndex`, removed by `redo`).
	EditControlPointCmd(RoadBase* road, bool insert, bool inverse);
	//! The road's last control point, which already exists.
	explicit EditControlPointCmd(RoadBase* road);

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

	RoadBase* road;
	Spline* spline;
	irr::core::vector3df lastPos;
	bool insert;
	bool present;
	bool inverse;
	irr::s32 index = 0;
	ControlPoint saved;
	bool warnedFull = false;
};

#endif
