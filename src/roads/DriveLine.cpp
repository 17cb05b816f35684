#include "roads/DriveLine.h"

#include "base/AtomicFile.h"
#include "roads/ISpline.h"
#include "roads/RoadRecord.h"

#include <iostream>
#include <locale>
#include <sstream>

using namespace irr;

namespace
{
std::ostream& operator<<(std::ostream& out, const core::vector3df& p)
{
	return out << p.X << " " << p.Y << " " << p.Z;
}
} // namespace

DriveLine::DriveLine(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id,
	ISpline* spline, const c8* name)
	: IRoad(parent, manager, id, spline, name)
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
	: IRoad(parent, manager, id, record)
{
	makeMaterial();
}

void DriveLine::makeMaterial()
{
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
	const u32 n = spline->getPointCount();
	if (n <= 1)
		return;
	const u32 sections = sectionCount(n);
	if (sections == 0)
	{
		std::cerr << "Warning: the drive line is too detailed to build - lower its detail :(\n";
		return;
	}
	if (!withinBudget(2ull * sections))
		return;
	segmentCount = sections - 1;
	vertexCount = 2 * sections;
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
			frame = nextFrame(t, dt, frame.P);
			t += dt;
		}
		blank.Pos = frame.P - frame.B * (frame.w * h);
		vertices.push_back(blank);
		blank.Pos = frame.P + frame.B * (frame.w * h);
		vertices.push_back(blank);
	}
	indices.reallocate(vertexCount);
	for (u32 k = 0; k < vertexCount; ++k)
		indices.push_back(k);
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
	driver->setMaterial(material);
	driver->setTransform(video::ETS_WORLD, core::matrix4());
	driver->drawVertexPrimitiveList(vertices.const_pointer(), vertexCount, indices.const_pointer(),
		segmentCount, video::EVT_2TCOORDS, scene::EPT_QUAD_STRIP, video::EIT_32BIT);
}

void DriveLine::orientQuad(core::vector3df& a, core::vector3df& b, core::vector3df& c,
	core::vector3df& d, const core::vector3df& n)
{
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
	const u32 n = spline ? spline->getPointCount() : 0;
	if (n >= 2)
	{
		const f32 dt = detail / static_cast<f32>(n - 1);
		const f32 h = width / 2.f;
		const Frame first = firstFrame(dt);
		const core::vector3df P1 = spline->getPoint(dt);
		core::vector3df A = first.P - first.B * (first.w * h);
		core::vector3df Bp = first.P + first.B * (first.w * h);
		core::vector3df C = P1 + first.B * (first.w * h);
		core::vector3df D = P1 - first.B * (first.w * h);
		orientQuad(A, Bp, C, D, spline->getNormal(0.f));
		out << "  <quad  p0=\"" << A << "\" " << "p1=\"" << Bp << "\" " << "p2=\"" << C
			<< "\" p3=\"" << D << "\"/>\n";
		core::vector3df prev = P1;
		f32 t = 2.f * dt;
		for (u32 i = 0; i + 1 < segmentCount; ++i, t += dt)
		{
			const Frame f = nextFrame(t, dt, prev);
			core::vector3df E = f.P - f.B * (f.w * h);
			core::vector3df F = f.P + f.B * (f.w * h);
			orientQuad(E, F, C, D, spline->getNormal(t));
			out << "  <quad  p0=\"" << i << ":3\" p1=\"" << i << ":2\" " << "p2=\"" << E
				<< "\" p3=\"" << F << "\"/>\n";
			C = E;
			D = F;
			prev = f.P;
		}
	}
	out << "</quads>\n";
	return out.str();
}

std::string DriveLine::graphText() const
{
	// the quad list holds at least one quad, so the graph never names quad -1
	const u32 last = segmentCount > 0 ? segmentCount - 1 : 0;
	std::ostringstream out;
	out << "<graph>\n"
		<< "  <node-list from-quad=\"0\" to-quad=\"" << last << "\"/>\n"
		<< "  <edge-loop from=\"0\" to=\"" << last << "\"/>\n"
		<< "</graph>\n";
	return out.str();
}

bool DriveLine::exportQuadGraph(const std::string& folder) const
{
	if (!spline || spline->getPointCount() < 2)
		return false;
	std::string error;
	if (!AtomicFile::writeWhole(folder + "/quads.xml", quadsText(), &error) ||
		!AtomicFile::writeWhole(folder + "/graph.xml", graphText(), &error))
	{
		std::cerr << "Couldn't write the drive line's quads: " << error << "\n";
		return false;
	}
	return true;
}
