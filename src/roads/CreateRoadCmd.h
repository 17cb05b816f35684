#ifndef VTE_ROADS_CREATEROADCMD_H
#define VTE_ROADS_CREATEROADCMD_H

#include "commands/ICmd.h"

#include <functional>

class RoadBase;
class IRoadList;

//! Creates (or, with `inverse`, deletes) a road. While the road is out of the
//! track's list it stays in the scene, hidden; the command owns it then, and removes it
//! from the scene for good when it is destroyed.
class CreateRoadCmd : public ICmd
{
public:
	//! Told when the track's road list changed, and which road to make active.
	struct Hooks
	{
		std::function<void()> roadsChanged;
		std::function<void(RoadBase*)> selectRoad;
	};

	//! The road exists and is in the list (the track's roads) when the command is made.
	CreateRoadCmd(RoadBase* road, bool inverse, IRoadList* roads, const Hooks& hooks = Hooks());
	~CreateRoadCmd() override;

	void redo() override;
	void undo() override;

	bool isPresent() const { return present; }

private:
	void add();
	void remove();

	RoadBase* road;
	bool present = true;
	bool inverse;
	IRoadList* roads;
	Hooks hooks;
};

#endif
