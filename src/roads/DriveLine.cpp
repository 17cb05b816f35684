/*
 * Samples the spline into two parallel results: a strip of vertices for drawing and a list of
 * quads for export and for `crossings`. `refresh` rebuilds both from the markers, and the drawing,
 * export and queries use whatever it last built. When the strip is refused as too costly, one quad
 * is still made, so there is something to export although nothing is drawn. A closed line gets
 * extra quads and vertices from its end back to its start.
 */
#include "roads/DriveLine.h"

#include "base/AtomicFile.h"
#include "roads/Spline.h"
#include "roads/RoadRecord.h"

#include <cmath>
#include <iostream>
#include <locale>
#include <sstream>

using namespace irr;

namespace
{
// Numbers follow the stream's own locale, so `quadsText` sets the classic one before it writes
// corners.
std::ostream& operator<<(std::ostream& out, const core::vector3df& p)
{
	return out << p.X << " " << p.Y << " " << p.Z;
}
} // namespace

DriveLine::DriveLine(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id,
	Spline* spline, const c8* name)
	: RoadBase(parent, manager, id, spline, name)
{
	width = 4.f;
	makeMaterial();
}

DriveLine::DriveLine(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id,
	io::IReadFile* file)
	: DriveLine(parent, manager, id, RoadRecord::from(file, false))
{
}

DriveLine::DriveLine(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id,
	const RoadRecord& record)
	: RoadBase(parent, manager, id, record)
{
	makeMaterial();
}

void DriveLine::makeMaterial()
{
	// Seen as bare lines from above and below, whatever the scene's light.
	material.Wireframe = true;
	material.Lighting = false;
	material.BackfaceCulling = false;
}

void DriveLine::refresh()
{
	if (!spline)
		return;
	spline->updateFromMarkers();
	vertices.clear();
	indices.clear();
	vertexCount = 0;
	segmentCount = 0;
	quads.clear();
	closingCount = 0;
	const u32 n = spline->getPointCount();
	// Everything is already emptied here, so a spline too short to build leaves no stale strip or
	// quads. The return also keeps n - 1 below from being zero.
	if (n <= 1)
		return;
	const u32 sections = sectionCount(n);
	if (sections == 0)
	{
		std::cerr << "Warning: the drive line is too detailed to build - lower its detail :(\n";
		// `segmentCount` is still zero, so this makes just the first quad.
		buildQuads();
		return;
	}
	if (!withinBudget(2ull * sections))
	{
		buildQuads();
		return;
	}
	// Eleven sections give 22 vertices and 10 segments.
	segmentCount = sections - 1;
	vertexCount = 2 * sections;
	// `detail` is a step within one span between control points; dividing by the spans makes it a
	// step along the whole spline. A detail of 0.1 with 5 points gives 0.025.
	const f32 dt = detail / static_cast<f32>(n - 1);
	const f32 h = width / 2.f;
	video::S3DVertex2TCoords blank;
	blank.Color = video::SColor(0xFFFF0000);
	vertices.set_used(0);
	vertices.reallocate(vertexCount);
	Frame frame = firstFrame(dt);
	f32 t = dt;
	for (u32 i = 0; i < sections; ++i)
	{
		if (i > 0)
		{
			// Each frame is worked out from the one before, so the sections must be taken in
			// order.
			frame = nextFrame(t, dt, frame.P);
			t += dt;
		}
		blank.Pos = frame.P - frame.B * (frame.w * h);
		vertices.push_back(blank);
		blank.Pos = frame.P + frame.B * (frame.w * h);
		vertices.push_back(blank);
	}
	// The order matters: `closeLoop` measures and extends the finished quads and strip, and the
	// indices must count the vertices it adds.
	buildQuads();
	if (closed && n >= 3)
		closeLoop();
	indices.reallocate(vertexCount);
	for (u32 k = 0; k < vertexCount; ++k)
		indices.push_back(k);
}

void DriveLine::buildQuads()
{
	const u32 n = spline->getPointCount();
	const f32 dt = detail / static_cast<f32>(n - 1);
	const f32 h = width / 2.f;
	// The first quad runs from 0 to `dt` and uses the first frame for both its edges.
	const Frame first = firstFrame(dt);
	const core::vector3df P1 = spline->getPoint(dt);
	core::vector3df A = first.P - first.B * (first.w * h);
	core::vector3df Bp = first.P + first.B * (first.w * h);
	core::vector3df C = P1 + first.B * (first.w * h);
	core::vector3df D = P1 - first.B * (first.w * h);
	orientQuad(A, Bp, C, D, spline->getNormal(0.f));
	quads.push_back(Quad{{A, Bp, C, D}});
	core::vector3df prev = P1;
	f32 t = 2.f * dt;
	// With 10 segments this adds 9 quads to the first; with none or one it adds nothing.
	for (u32 i = 0; i + 1 < segmentCount; ++i, t += dt)
	{
		const Frame f = nextFrame(t, dt, prev);
		core::vector3df E = f.P - f.B * (f.w * h);
		core::vector3df F = f.P + f.B * (f.w * h);
		// each quad starts on the edge the one before ended on, whichever way this one turns
		const core::vector3df near0 = D, near1 = C;
		orientQuad(E, F, C, D, spline->getNormal(t));
		quads.push_back(Quad{{near0, near1, E, F}});
		// Carrying the far edge over makes the next quad's p0 this one's p3 and its p1 this one's
		// p2, which the references in `quadsText` depend on.
		C = E;
		D = F;
		prev = f.P;
	}
}

void DriveLine::closeLoop()
{
	// Copies, because the list grows below and may move its contents; the strip's end vertices are
	// copied for the same reason.
	const Quad last = quads.back(), first = quads.front();
	const f32 gap = last.exit().getDistanceFrom(first.entry());
	if (!(gap > 0.01f))
		return; // the ends meet already
	f32 length = 0.f;
	for (const Quad& q : quads)
		length += q.exit().getDistanceFrom(q.entry());
	const f32 mean = length / static_cast<f32>(quads.size());
	// about as long as the other quads, and never more of them than there are
	const f32 wanted = mean > 0.f ? std::ceil(gap / mean) : 1.f;
	// A gap of 25 with a mean length of 10 gives 3 quads.
	const u32 count = static_cast<u32>(core::clamp(wanted, 1.f, static_cast<f32>(core::min_<std::size_t>(quads.size(), 1000))));
	const video::S3DVertex2TCoords stripFirst[2] = {vertices[0], vertices[1]};
	const video::S3DVertex2TCoords stripLast[2] = {vertices[vertexCount - 2], vertices[vertexCount - 1]};
	core::vector3df near0 = last.p[3], near1 = last.p[2];
	for (u32 j = 1; j <= count; ++j)
	{
		// `getInterpolated` returns its own vector at 1 and the other at 0, hence 1 - s to travel
		// from the last edge to the first.
		const f32 s = static_cast<f32>(j) / static_cast<f32>(count);
		Quad q{{near0, near1, last.p[2].getInterpolated(first.p[1], 1.f - s),
			last.p[3].getInterpolated(first.p[0], 1.f - s)}};
		if (j == count)
		{
			// The final edge takes the first quad's corners themselves, so the loop meets exactly.
			q.p[2] = first.p[1];
			q.p[3] = first.p[0];
		}
		quads.push_back(q);
		near0 = q.p[3];
		near1 = q.p[2];
		for (u32 side = 0; side < 2; ++side)
		{
			video::S3DVertex2TCoords v = stripLast[side];
			v.Pos = stripLast[side].Pos.getInterpolated(stripFirst[side].Pos, 1.f - s);
			vertices.push_back(v);
		}
	}
	closingCount = count;
	vertexCount += 2 * count;
}

u64 DriveLine::verticesAt(f32 atDetail) const
{
	return spline ? vertexCost(spline->getPointCount(), atDetail, 2) : 0;
}

void DriveLine::render()
{
	if (vertexCount == 0)
		return;
	video::IVideoDriver* driver = SceneManager->getVideoDriver();
	// The vertices are in world coordinates, so the node's own transform is not applied. In a quad
	// strip each further pair of vertices adds one quad: 10 segments and 3 closing quads use 28
	// vertices.
	driver->setMaterial(material);
	driver->setTransform(video::ETS_WORLD, core::matrix4());
	driver->drawVertexPrimitiveList(vertices.const_pointer(), vertexCount, indices.const_pointer(),
		segmentCount + closingCount, video::EVT_2TCOORDS, scene::EPT_QUAD_STRIP, video::EIT_32BIT);
}

void DriveLine::orientQuad(core::vector3df& a, core::vector3df& b, core::vector3df& c,
	core::vector3df& d, const core::vector3df& n)
{
	// With n pointing up, a = (-1,0,0), b = (1,0,0) and c = (1,0,1) give 2, and the order stays. A
	// flat or zero result swaps. Both pairs are exchanged together, so each edge keeps its two
	// corners.
	if (n.dotProduct((c - a).crossProduct(b - a)) > 0.f)
		return;
	core::swap(a, b);
	core::swap(c, d);
}

std::string DriveLine::quadsText() const
{
	std::ostringstream out;
	out.imbue(std::locale::classic());
	out << "<quads>\n";
	for (std::size_t i = 0; i < quads.size(); ++i)
	{
		const Quad& q = quads[i];
		// Only the first quad writes all four corners. Later ones name their near edge by
		// reference, so quad 2 starts with 1:3 and 1:2.
		if (i == 0)
			out << "  <quad  p0=\"" << q.p[0] << "\" " << "p1=\"" << q.p[1] << "\" ";
		else
			out << "  <quad  p0=\"" << i - 1 << ":3\" p1=\"" << i - 1 << ":2\" ";
		out << "p2=\"" << q.p[2] << "\" p3=\"" << q.p[3] << "\"/>\n";
	}
	out << "</quads>\n";
	return out.str();
}

std::string DriveLine::graphText() const
{
	// the quad list holds at least one quad, so the graph never names quad -1
	const std::size_t last = quads.empty() ? 0 : quads.size() - 1;
	std::ostringstream out;
	out << "<graph>\n"
		<< "  <node-list from-quad=\"0\" to-quad=\"" << last << "\"/>\n"
		<< "  <edge-loop from=\"0\" to=\"" << last << "\"/>\n"
		<< "</graph>\n";
	return out.str();
}

std::vector<DriveLine::Crossing> DriveLine::crossings(const core::vector3df& a, const core::vector3df& b) const
{
	std::vector<Crossing> found;
	const f32 rx = b.X - a.X, rz = b.Z - a.Z;
	f32 along = 0.f;
	for (std::size_t i = 0; i < quads.size(); ++i)
	{
		const core::vector3df e = quads[i].entry(), x = quads[i].exit();
		const f32 sx = x.X - e.X, sz = x.Z - e.Z;
		// Solves for the meeting point in X and Z alone; near zero the two run parallel and count
		// as not crossing. A segment from (0,0) to (10,0) and a quad from (4,-2) to (4,2) give 40,
		// then 0.4 along the segment and 0.5 along the quad.
		const f32 denom = rx * sz - rz * sx;
		const f32 length = e.getDistanceFrom(x);
		if (std::fabs(denom) > 1e-12f)
		{
			const f32 qx = e.X - a.X, qz = e.Z - a.Z;
			const f32 onLine = (qx * sz - qz * sx) / denom;
			const f32 onQuad = (qx * rz - qz * rx) / denom;
			// a crossing through the corner two quads share belongs to the later one
			if (onLine >= 0.f && onLine <= 1.f && onQuad >= 0.f && onQuad < 1.f)
				found.push_back(Crossing{static_cast<u32>(i), along + length * onQuad, e.getInterpolated(x, 1.f - onQuad)});
		}
		// Added for quads without a crossing too, since the distance runs from the start. It
		// includes the climb, unlike the crossing test.
		along += length;
	}
	return found;
}

bool DriveLine::exportQuadGraph(const std::string& folder) const
{
	if (!spline || spline->getPointCount() < 2)
		return false;
	std::string error;
	// Writes the quads of the last `refresh`. The second file is not tried once the first has
	// failed, so `error` speaks of the one that did.
	if (!AtomicFile::writeWhole(folder + "/quads.xml", quadsText(), &error) ||
		!AtomicFile::writeWhole(folder + "/graph.xml", graphText(), &error))
	{
		std::cerr << "Couldn't write the drive line's quads: " << error << "\n";
		return false;
	}
	return true;
}
