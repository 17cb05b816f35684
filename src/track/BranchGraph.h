#ifndef VTE_TRACK_BRANCHGRAPH_H
#define VTE_TRACK_BRANCHGRAPH_H

#include "roads/DriveLine.h"
#include "track/RoadCentreLine.h"
#include "track/RoadFootprints.h"

#include <irrlicht.h>

#include <string>
#include <vector>

class RoadBase;
class Road;
class Track;

//! The karts' graph as the roads lie: the drive line's loop, and a side chain of
//! quads for each shortcut. A shortcut is a road that the drive line does not
//! follow whose two ends meet a road it does follow (on that road's surface, or
//! within the drive line's width of it); the karts leave the loop there and
//! rejoin it further on. Nothing of it is stored: it is read from the roads each
//! time, so the track file knows no more than the roads.
class BranchGraph
{
public:
	//! Most quads along one shortcut, however long it is.
	static constexpr irr::u32 MaxBandQuads = 1000;

	struct Shortcut
	{
		const Road* road = nullptr;
		//! in the track's list of roads
		irr::u32 roadIndex = 0;
		//! the loop quad the karts leave across its exit edge, and the one they
		//! rejoin across its entry edge
		irr::u32 leaves = 0, rejoins = 0;
		//! rejoins the loop before it leaves it in the lap: the karts would be sent
		//! backwards, so the export leaves it out of the graph
		bool backwards = false;
		//! where the road leaves the loop's road and meets it again
		irr::core::vector3df leavesAt, rejoinsAt;
		//! a joining quad from the exit edge of `leaves`, those along the road,
		//! a joining quad to the entry edge of `rejoins`; wound as the loop's
		std::vector<DriveLine::Quad> quads;
	};

	explicit BranchGraph(const Track& track);
	BranchGraph(const DriveLine& loop, const irr::core::array<RoadBase*>& roads);

	const std::vector<Shortcut>& shortcuts() const { return found; }
	//! Whether a road of the list is followed by the drive line.
	bool follows(irr::u32 roadIndex) const;

	//! quads.xml and graph.xml: the loop as the drive line writes it, then each
	//! shortcut the karts can take (BranchGraphText.cpp). Without one, the drive
	//! line's own text, byte for byte.
	std::string quadsText() const;
	std::string graphText() const;

private:
	//! Finds the followed roads; the centre lines of the others go to `others`.
	void findFollowed(const irr::core::array<RoadBase*>& roads, std::vector<RoadCentreLine>& others,
		std::vector<irr::u32>& otherIndices);
	void findShortcut(const Road& road, irr::u32 index, RoadCentreLine line);
	//! The loop quad nearest to p seen from above, by its middle line.
	irr::u32 nearestLoopQuad(const irr::core::vector3df& p) const;
	//! The loop quad to leave across its exit edge, before the one nearest to where
	//! the road leaves by `clearance` at least; and the one to rejoin, after it.
	irr::u32 turnOff(irr::u32 nearest, const irr::core::vector3df& at, irr::f32 clearance) const;
	irr::u32 turnOn(irr::u32 nearest, const irr::core::vector3df& at, irr::f32 clearance) const;
	void joinChain(Shortcut& shortcut, const std::vector<DriveLine::Quad>& band) const;
	irr::f32 meanLoopQuadLength() const;

	const DriveLine& loop;
	std::vector<irr::u32> followed;
	//! the ground the followed roads cover
	RoadFootprints followedArea;
	std::vector<Shortcut> found;
};

#endif
