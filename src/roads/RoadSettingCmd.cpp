/*
 * Turns a change of one road setting into an undoable step holding the old and new value as
 * floats, check boxes as 0 or 1. The static change reads the old value, applies the new one and
 * only then builds the command, so redo is not needed after creation. Redo and undo go through the
 * same apply, which rebuilds the road.
 */
#include "roads/RoadSettingCmd.h"

#include "roads/RoadBase.h"
#include "roads/Road.h"

using namespace irr;

RoadSettingCmd::RoadSettingCmd(RoadBase* road, Setting setting, f32 oldValue, f32 newValue)
	: road(road), setting(setting), oldValue(oldValue), newValue(newValue)
{
}

bool RoadSettingCmd::read(const RoadBase* road, Setting setting, f32& value)
{
	if (!road)
		return false;
	// The cast gives null for a road that is not textured; the first switch needs only the base
	// class.
	const Road* textured = dynamic_cast<const Road*>(road);
	switch (setting)
	{
	case Setting::Width: value = road->getWidth(); return true;
	case Setting::Detail: value = road->getDetail(); return true;
	case Setting::Closed: value = road->closed ? 1.f : 0.f; return true;
	case Setting::SwapUV: value = road->swapUV ? 1.f : 0.f; return true;
	default: break;
	}
	// the texture mapping belongs to textured roads only: the drive line has none
	if (!textured)
		return false;
	switch (setting)
	{
	case Setting::RepeatU: value = static_cast<f32>(textured->getTexRepeatU()); return true;
	case Setting::RepeatV: value = static_cast<f32>(textured->getTexRepeatV()); return true;
	case Setting::OffsetU: value = textured->getTexOffsetU(); return true;
	default: value = textured->getTexOffsetV(); return true;
	}
}

bool RoadSettingCmd::apply(RoadBase* road, Setting setting, f32 value)
{
	switch (setting)
	{
	case Setting::Width: return road->setWidth(value);
	case Setting::Detail: return road->setDetail(value);
	case Setting::RepeatU: road->setTexRepeatU(static_cast<u32>(value)); return true;
	case Setting::RepeatV: road->setTexRepeatV(static_cast<u32>(value)); return true;
	case Setting::OffsetU: road->setTexOffsetU(value); return true;
	case Setting::OffsetV: road->setTexOffsetV(value); return true;
	// A check box is a plain field whose assignment rebuilds nothing, so these two cases break out
	// to the refresh below.
	case Setting::Closed: road->closed = value != 0.f; break;
	case Setting::SwapUV: road->swapUV = value != 0.f; break;
	}
	road->refresh();
	return true;
}

std::unique_ptr<RoadSettingCmd> RoadSettingCmd::change(RoadBase* road, Setting setting, f32 value)
{
	f32 old = 0.f;
	// The order matters: the old value must be read before apply overwrites it.
	if (!read(road, setting, old) || old == value || !apply(road, setting, value))
		return nullptr;
	return std::unique_ptr<RoadSettingCmd>(new RoadSettingCmd(road, setting, old, value));
}

bool RoadSettingCmd::mergeWith(const ICmd& next)
{
	const RoadSettingCmd* later = dynamic_cast<const RoadSettingCmd*>(&next);
	if (!later || later->road != road || later->setting != setting)
		return false;
	// Folding a tick and its untick would leave one step from 0 to 0.
	if (setting == Setting::Closed || setting == Setting::SwapUV)
		return false;
	// the road holds the later value already: only the step's end moves on
	newValue = later->newValue;
	return true;
}

void RoadSettingCmd::redo()
{
	apply(road, setting, newValue);
}

void RoadSettingCmd::undo()
{
	apply(road, setting, oldValue);
}
