// The ground fitted to a road, as the game gets it: in track.b3d the road's surface
// and the terrain beneath it stay within the road's thickness all along the road.
#include "TrackFileScene.h"

#include "B3DFile.h"
#include "roads/Spline.h"
#include "roads/Road.h"
#include "terrain/HeightSetCmd.h"
#include "terrain/Terrain.h"
#include "terrain/TerrainShaper.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace irr;

namespace
{
//! The exported terrain's height under (x, z), interpolated between its vertices.
struct ExportedGround
{
	const B3DFile::Node& node;
	u32 nx, nz;
	f32 cellX, cellZ;

	f32 at(f32 x, f32 z) const
	{
		const f32 fx = core::clamp(x / cellX, 0.f, static_cast<f32>(nx - 1));
		const f32 fz = core::clamp(z / cellZ, 0.f, static_cast<f32>(nz - 1));
		const u32 x0 = core::min_(static_cast<u32>(fx), nx - 2), z0 = core::min_(static_cast<u32>(fz), nz - 2);
		const f32 tx = fx - static_cast<f32>(x0), tz = fz - static_cast<f32>(z0);
		auto h = [&](u32 ix, u32 iz) { return node.vertices[ix + nx * iz].pos[1]; };
		return (1 - tz) * ((1 - tx) * h(x0, z0) + tx * h(x0 + 1, z0)) + tz * ((1 - tx) * h(x0, z0 + 1) + tx * h(x0 + 1, z0 + 1));
	}
};

//! The greatest distance, over the road's upward vertices, between its surface and
//! the ground under it (negative when the ground pokes through).
struct Gap
{
	f32 lowest = 1e9f, highest = -1e9f;
};

Gap roadOverGround(const std::string& b3d, u32 nx, u32 nz, f32 size)
{
	B3DFile file;
	EXPECT_TRUE(file.read(b3d)) << file.error;
	Gap gap;
	const B3DFile::Node* ground = nullptr;
	for (const B3DFile::Node& n : file.nodes)
		if (n.vertices.size() == nx * nz)
			ground = &n;
	if (!ground)
	{
		ADD_FAILURE() << "no terrain in the export";
		return gap;
	}
	const ExportedGround g{*ground, nx, nz, size / static_cast<f32>(nx), size / static_cast<f32>(nz)};
	for (const B3DFile::Node& n : file.nodes)
	{
		if (&n == ground)
			continue;
		for (const B3DFile::Vertex& v : n.vertices)
			if (v.normal[1] > 0.5f)
			{
				const f32 d = v.pos[1] - g.at(v.pos[0], v.pos[2]);
				gap.lowest = core::min_(gap.lowest, d);
				gap.highest = core::max_(gap.highest, d);
			}
	}
	return gap;
}
} // namespace

TEST(FittedRoadExport, TheRoadAndTheGroundUnderItMeetWithinTheRoadsThickness)
{
	TrackFileScene s;
	std::unique_ptr<Track> track(new Track(s.scene(), 50.f, 50.f));
	track->fileName = "fitted";
	track->name = L"Fitted";
	Terrain* terrain = track->getTerrain();
	const u32 nx = terrain->getNX(), nz = terrain->getNZ();
	// a hill across the road's path, and a dip beyond it
	for (u32 z = 0; z < nz; ++z)
		for (u32 x = 0; x < nx; ++x)
		{
			const f32 px = terrain->vertex(x, z).Pos.X;
			terrain->vertex(x, z).Pos.Y = 4.f * std::exp(-(px - 18.f) * (px - 18.f) / 20.f)
				- 3.f * std::exp(-(px - 34.f) * (px - 34.f) / 20.f);
		}
	terrain->recalculateNormals();
	terrain->recalculateBoundingBox();
	RoadBase* road = track->createRoad(SplineKind::CatmullRom, "fitted");
	for (int i = 0; i < 5; ++i)
		road->getSpline()->addControlPoint(core::vector3df(6.f + 9.f * i, 1.f, 25.f + 2.f * (i % 2)), core::vector3df(0, 1, 0));
	road->setWidth(40.f);
	road->refresh();

	ASSERT_TRUE(track->exportTrack(s.tracksDir().c_str(), s.mapsDir().c_str()).ok);
	const Gap before = roadOverGround(s.tracksDir() + "fitted/track.b3d", nx, nz, 50.f);
	EXPECT_LT(before.lowest, 0.f) << "the hill pokes through the road before fitting";
	EXPECT_GT(before.highest, 1.f) << "and the road floats over the dip";

	Road* surface = static_cast<Road*>(road);
	HeightSetCmd cmd(terrain);
	ASSERT_GT(TerrainShaper::fitToRoad(*terrain, *surface->getMeshBuffer(),
				  TerrainShaper::marginFor(*terrain, surface->outlineWidth()), &cmd),
		0u);
	cmd.finish();
	ASSERT_TRUE(track->exportTrack(s.tracksDir().c_str(), s.mapsDir().c_str()).ok);
	const Gap after = roadOverGround(s.tracksDir() + "fitted/track.b3d", nx, nz, 50.f);
	// the outline stands half a unit above and below the centre line: one unit thick
	EXPECT_GE(after.lowest, -1e-3f) << "no ground above the road's surface";
	EXPECT_LT(after.highest, 1.f) << "the road rests on the ground all along";
}
