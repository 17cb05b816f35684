#ifndef VTE_TESTS_TRACK_CHECKEDRING_H
#define VTE_TESTS_TRACK_CHECKEDRING_H

// A small hand-built track for the track check: a ring road round the middle of
// a 125 x 125 terrain, its drive line along its top, checklines across it in
// driving order (anticlockwise seen from above, from the point at angle 0). Each
// setting makes one thing of it go wrong.
#include "TrackFileScene.h"

#include "terrain/TerrainShaper.h"
#include "track/TrackCheck.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

struct RingSettings
{
	//! the ground is a plane rising this much a unit along x
	irr::f32 slope = 0.f;
	//! the road's points above the ground, where the editor's clicks put them
	irr::f32 roadAbove = 0.2f;
	irr::f32 roadWidth = 40.f;
	bool fitted = true;
	bool driveLine = true;
	bool closedDriveLine = true;
	irr::f32 driveLineWidth = 4.f;
	//! the drive line's points `raisedFrom` to `raisedTo` lifted this far
	irr::f32 raised = 0.f;
	irr::u32 raisedFrom = 0, raisedTo = 100;
	//! a checkline at an angle (degrees) from the middle, reaching from `from` to
	//! `to` units out (5 inside and outside the ring), or right across the ring to
	//! the opposite side
	struct Line
	{
		irr::f32 angle;
		irr::f32 from = 35.f, to = 45.f;
		bool across = false;
	};
	//! in placement order
	std::vector<Line> lines{{40.f}, {130.f}, {220.f}, {300.f}};
	//! how far above the ground the checklines' ends lie
	irr::f32 linesAbove = 0.f;
};

//! The check's findings, a line each, for a failed expectation to show.
inline std::string texts(const TrackCheck& check)
{
	std::string out;
	for (const TrackCheck::Finding& f : check.findings())
		out += f.text + "\n";
	return out;
}

class CheckedRing
{
public:
	static constexpr irr::f32 Size = 125.f;
	static constexpr irr::f32 Radius = 40.f;
	static constexpr irr::u32 Points = 12;

	explicit CheckedRing(const RingSettings& settings = RingSettings()) : settings(settings)
	{
		using namespace irr;
		track.reset(new Track(s.scene(), Size, Size));
		track->fileName = "ring";
		Terrain* terrain = track->getTerrain();
		for (u32 z = 0; z < terrain->getNZ(); ++z)
			for (u32 x = 0; x < terrain->getNX(); ++x)
				terrain->vertex(x, z).Pos.Y = ground(terrain->vertex(x, z).Pos.X);
		road = static_cast<Road*>(track->createRoad(SplineKind::CatmullRom, "ring"));
		for (u32 i = 0; i < Points; ++i)
		{
			const core::vector3df p = at(360.f * i / Points, Radius);
			road->getSpline()->addControlPoint(p + core::vector3df(0, settings.roadAbove, 0), core::vector3df(0, 1, 0));
		}
		road->closed = true;
		road->setWidth(settings.roadWidth);
		if (settings.fitted)
			TerrainShaper::fitToRoad(*terrain, *road->getMeshBuffer(),
				TerrainShaper::marginFor(*terrain, road->outlineWidth()), nullptr);
		DriveLine* line = track->getDriveLine();
		if (settings.driveLine)
		{
			// the ring's own drive line: a point half a normal above each of the road's
			const u32 k = road->getSpline()->getPointCount();
			for (u32 i = 0; i < k; ++i)
			{
				const f32 t = static_cast<f32>(i) / static_cast<f32>(k - 1);
				const core::vector3df normal = road->getSpline()->getNormal(t);
				line->getSpline()->addControlPoint(road->getSpline()->getPoint(t) + normal * 0.5f, normal);
			}
			line->refresh();
			for (u32 i = settings.raisedFrom;
				 settings.raised != 0.f && i <= settings.raisedTo && i < line->getSpline()->getPointCount(); ++i)
			{
				scene::ISceneNode* marker = line->getSpline()->getNode(i);
				marker->setPosition(marker->getPosition() + core::vector3df(0, settings.raised, 0));
			}
			line->closed = settings.closedDriveLine;
			line->setWidth(settings.driveLineWidth);
		}
		for (const RingSettings::Line& l : settings.lines)
			s.addCheckLine(*track, at(l.angle, l.across ? l.to : l.from, settings.linesAbove),
				at(l.angle + (l.across ? 180.f : 0.f), l.to, settings.linesAbove));
	}
	~CheckedRing() { s.close(track); }

	//! The ground's height at x.
	irr::f32 ground(irr::f32 x) const { return settings.slope * x; }
	//! The point on the ground at the angle (degrees), this far from the middle.
	irr::core::vector3df at(irr::f32 degrees, irr::f32 out, irr::f32 above = 0.f) const
	{
		const irr::f32 a = degrees * irr::core::DEGTORAD;
		const irr::f32 x = Size / 2.f + out * std::cos(a), z = Size / 2.f + out * std::sin(a);
		return irr::core::vector3df(x, ground(x) + above, z);
	}

	TrackCheck check() const { return TrackCheck(*track); }
	//! The problems found, in the order found.
	std::vector<TrackCheck::Problem> problems() const
	{
		std::vector<TrackCheck::Problem> out;
		const TrackCheck checked = check();
		for (const TrackCheck::Finding& f : checked.findings())
			out.push_back(f.problem);
		return out;
	}

	RingSettings settings;
	TrackFileScene s;
	std::unique_ptr<Track> track;
	Road* road = nullptr;
};

#endif
