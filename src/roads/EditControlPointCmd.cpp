#include "roads/EditControlPointCmd.h"

#include "roads/RoadBase.h"
#include "roads/Spline.h"

#include <iostream>

using namespace irr;

EditControlPointCmd::EditControlPointCmd(RoadBase* road, bool insert, bool inverse)
	// the point a deleting command stands for is still in the spline
	: road(road), spline(road->getSpline()), insert(insert), present(inverse), inverse(inverse)
{
}

EditControlPointCmd::EditControlPointCmd(RoadBase* road)
	: road(road), spline(road->getSpline()), insert(false), present(true), inverse(false),
	  index(static_cast<s32>(spline->getPointCount()) - 1)
{
}

void EditControlPointCmd::update(const core::vector3df& pos)
{
	lastPos = pos;
	if (!present && spline->isFull())
	{
		if (!warnedFull)
			std::cerr << "Warning: a road can't have more than " << Spline::MaxStoredPoints
					  << " control points :(\n";
		warnedFull = true;
		return;
	}
	if (!present)
	{
		index = insert ? spline->insertControlPoint(pos)
					   : spline->addControlPoint(pos, core::vector3df(0.f, 1.f, 0.f));
		present = true;
	}
	else if (insert)
	{
		// the point picks its neighbours anew at every move; it keeps its markers,
		// so following the mouse leaves no hidden spheres behind
		index = spline->moveControlPoint(index, pos);
	}
	else if (scene::ISceneNode* node = spline->getNode(static_cast<u32>(index)))
		node->setPosition(pos);
	road->refresh();
}

void EditControlPointCmd::remove()
{
	// a point never placed (its spline was full) has nothing to take back
	if (!present)
		return;
	saved = spline->removeControlPoint(index);
	road->refresh();
	present = false;
}

void EditControlPointCmd::add()
{
	// without a record (the point was never placed) there is nothing to put back,
	// and the command must not come to stand for a point that isn't its own
	if (present || !saved.node)
		return;
	if (insert)
		spline->insertControlPointAt(saved, index);
	else
		spline->appendControlPoint(saved);
	road->refresh();
	present = true;
}

void EditControlPointCmd::redo()
{
	if (inverse)
		remove();
	else
		add();
}

void EditControlPointCmd::undo()
{
	if (inverse)
		add();
	else
		remove();
}
