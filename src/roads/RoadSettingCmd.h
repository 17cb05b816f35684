#ifndef VTE_ROADS_ROADSETTINGCMD_H
#define VTE_ROADS_ROADSETTINGCMD_H

#include "commands/ICmd.h"

#include <irrlicht.h>

#include <memory>

class RoadBase;

//! One change of a road's width, detail, texture mapping, "Closed Road" or
//! "Swap UV". A scroll bar dragged through many positions stays one step: a later
//! change of the same bar on the same road folds into it (`mergeWith`), moving its
//! new value on while the old one stays.
class RoadSettingCmd : public ICmd
{
public:
	enum class Setting
	{
		Width,
		Detail,
		RepeatU,
		RepeatV,
		OffsetU,
		OffsetV,
		Closed,
		SwapUV
	};

	//! Gives the road the value and returns the applied command, or null when
	//! nothing changed (the same value, a value the road refuses, or texture
	//! mapping on a road that takes no texture).
	static std::unique_ptr<RoadSettingCmd> change(RoadBase* road, Setting setting, irr::f32 value);

	void redo() override;
	void undo() override;
	//! Takes in the next value of the same bar on the same road; a check box is
	//! always a step of its own.
	bool mergeWith(const ICmd& next) override;

	irr::f32 getOldValue() const { return oldValue; }
	irr::f32 getNewValue() const { return newValue; }

	//! The road's current value of a setting; false when the road has no such setting.
	static bool read(const RoadBase* road, Setting setting, irr::f32& value);

private:
	RoadSettingCmd(RoadBase* road, Setting setting, irr::f32 oldValue, irr::f32 newValue);
	//! False when the road refused the value.
	static bool apply(RoadBase* road, Setting setting, irr::f32 value);

	RoadBase* road;
	Setting setting;
	irr::f32 oldValue;
	irr::f32 newValue;
};

#endif
