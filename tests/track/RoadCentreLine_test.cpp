// A road's centre line measured by its length: a road of a few points far apart
// and one of thousands close together, both round the same circle, are measured
// alike, though the close one is sampled more sparsely within its short intervals.
#include "track/RoadCentreLine.h"

#include "roads/Road.h"
#include "roads/Spline.h"
#include "track/Track.h"

#include "../viewport/NullScene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace irr;
using core::vector3df;

TEST(RoadCentreLine, ARingIsMeasuredRoundItsCircleHoweverCloseItsPoints)
{
	const struct
	{
		u32 points;
		f32 radius;
		//! how far the length may be off the circle's, the closing chord included
		f32 lengthShare;
		//! how far a place may lie off the circle
		f32 offCircle;
	} cases[] = {
		{12, 40.f, 0.01f, 1.4f}, // its closing stretch is straight
		{300, 30.f, 1e-3f, 0.02f},
		{3000, 30.f, 1e-3f, 0.01f},
		{3000, 105.f, 1e-3f, 0.01f},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(std::to_string(c.points) + " points, radius " + std::to_string(c.radius));
		NullScene s;
		Track track(s.scene(), 250.f, 250.f);
		Road* road = static_cast<Road*>(track.createRoad(SplineKind::CatmullRom, "ring"));
		for (u32 i = 0; i < c.points; ++i)
		{
			const f32 a = 2.f * core::PI * static_cast<f32>(i) / static_cast<f32>(c.points);
			road->getSpline()->addControlPoint(
				vector3df(125.f + c.radius * std::cos(a), 0.f, 125.f + c.radius * std::sin(a)), vector3df(0, 1, 0));
		}
		road->closed = true;
		road->refresh();
		const RoadCentreLine line(*road);
		EXPECT_NEAR(line.length(), 2.f * core::PI * c.radius, c.lengthShare * 2.f * core::PI * c.radius);
		// a place every half metre, and the quarter of the way round at its length
		for (f32 d = 0.f; d <= line.length(); d += 0.5f)
		{
			const vector3df p = line.at(d).centre;
			ASSERT_NEAR(core::vector2df(p.X - 125.f, p.Z - 125.f).getLength(), c.radius, c.offCircle) << "at " << d;
		}
		const vector3df quarter = line.at(line.length() / 4.f).centre;
		EXPECT_NEAR(quarter.X, 125.f, 0.02f * c.radius);
		EXPECT_NEAR(quarter.Z, 125.f + c.radius, 0.02f * c.radius);
		track.removeSceneNodes();
	}
}
