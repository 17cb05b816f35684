#ifndef VTE_ROADS_IROADLIST_H
#define VTE_ROADS_IROADLIST_H

class RoadBase;

//! The list of roads a road joins or leaves; the track is one. A road command
//! works on it without knowing what else the list's owner holds.
class IRoadList
{
public:
	virtual ~IRoadList() = default;
	virtual void addRoad(RoadBase* road) = 0;
	//! Removes the first entry equal to the road; the others keep their order.
	virtual void removeRoad(RoadBase* road) = 0;
};

#endif
