/*
 * Sweeps a 2D outline along a spline into one dynamic mesh buffer and derives a picking mesh and
 * octree selector from it. `refresh` checks the limits first, then places one ring of vertices per
 * section, joins the rings with indices and recomputes box and normals. The texture setters store
 * a value, rebuild and switch to the solid look, which marks the picking data stale until the
 * selector is next asked for. Settings and outline also travel to and from a record; loading them
 * builds no geometry, so a refresh must follow.
 */
#include "roads/Road.h"

#include "roads/Spline.h"
#include "base/DataFile.h"
#include "base/TextureName.h"
#include "roads/RoadRecord.h"

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

using namespace irr;

namespace
{
//! 16-bit indices reach this many vertices
constexpr u32 Max16BitVertices = 65536;
//! the share of full brightness a lit road gives itself, beyond the scene's light
constexpr u32 SideGlow = 90;
//! a vertex not yet copied into the current picking chunk
constexpr u32 Unmapped = 0xFFFFFFFF;
//! the frame of the road being edited, the colour of its spline
const video::SColor EditedColour(0xFFFF2020);

// Rings lie m vertices apart, so vertex k of section j is j * m + k. A pair of rings gives m quads
// of two triangles, 6 * m indices: 72 for m = 12. `refresh` sizes the index buffer by the same
// count, so the two must change together.
template <typename Index>
void writeIndices(Index* out, u32 sections, u32 m, bool joinEnds)
{
	auto quads = [&](u32 a, u32 b) {
		for (u32 k = 0; k + 1 < m; ++k)
		{
			*out++ = Index(a + k + 1);
			*out++ = Index(a + k);
			*out++ = Index(b + k + 1);
			*out++ = Index(b + k);
			*out++ = Index(b + k + 1);
			*out++ = Index(a + k);
		}
		// the quad that closes the outline loop
		*out++ = Index(a);
		*out++ = Index(a + m - 1);
		*out++ = Index(b);
		*out++ = Index(b + m - 1);
		*out++ = Index(b);
		*out++ = Index(a + m - 1);
	};
	for (u32 j = 0; j + 1 < sections; ++j)
		quads((j + 1) * m, j * m);
	// The first ring takes the place of the one after the last, which keeps the winding of the
	// other strips.
	if (joinEnds)
		quads(0, (sections - 1) * m);
}
} // namespace

Road::Road(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id, Spline* spline,
	const c8* name)
	: RoadBase(parent, manager, id, spline, name)
{
	makeMeshBuffer();
	setCrossSection(defaultCrossSection(12));
}

Road::Road(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id,
	io::IReadFile* file)
	: Road(parent, manager, id, RoadRecord::from(file, true))
{
}

Road::Road(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id,
	const RoadRecord& record)
	: RoadBase(parent, manager, id, record)
{
	// Made even for a refused record, because the destructor drops both meshes without a check.
	makeMeshBuffer();
	// Stands in until the record's own outline is read, and stays if that fails.
	setCrossSection(defaultCrossSection(12));
	if (valid)
		valid = loadTextureSettings(record) && loadCrossSection(record);
}

Road::~Road()
{
	// Null unless picking data was ever built.
	if (triangleSelector)
		triangleSelector->drop();
	mesh->drop();
	meshBuffer->drop();
}

void Road::makeMeshBuffer()
{
	meshBuffer = new scene::CDynamicMeshBuffer(video::EVT_2TCOORDS, video::EIT_16BIT);
	video::SMaterial& material = meshBuffer->getMaterial();
	material.Wireframe = true;
	material.Lighting = false;
	material.BackfaceCulling = false;
	mesh = new scene::SMesh();
}

// Walks the upper edge by rising X, then the lower edge back, so the last point lies under the
// first. For n = 12, h is 6 and X runs from 4/12 - 14/12 = -0.83 to 24/12 - 14/12 = 0.83 in steps
// of 1/3. An odd n yields n - 1 points.
core::array<core::vector2df> Road::defaultCrossSection(u32 n)
{
	core::array<core::vector2df> points;
	if (n <= 1)
		return points;
	const u32 h = n / 2;
	const f32 fn = static_cast<f32>(n);
	for (u32 i = 1; i <= h; ++i)
		points.push_back(core::vector2df(4.f * i / fn - (2.f / fn + 1.f), 0.5f));
	for (u32 j = h; j >= 1; --j)
		points.push_back(core::vector2df(4.f * j / fn - (2.f / fn + 1.f), -0.5f));
	return points;
}

// Each point's distance is measured along the outline from the first point, and later becomes its
// texture coordinate across the road. Points (0,0), (3,0), (3,4) give 0, 3, 7 and a length of 7;
// the edge back to the first point is not counted.
void Road::setCrossSection(const core::array<core::vector2df>& points)
{
	crossSection = points;
	crossSectionCount = points.size();
	crossSectionDist.set_used(0);
	f64 sum = 0.0;
	for (u32 i = 0; i < points.size(); ++i)
	{
		if (i > 0)
		{
			const f64 dx = points[i].X - points[i - 1].X;
			const f64 dy = points[i].Y - points[i - 1].Y;
			sum += std::sqrt(dx * dx + dy * dy);
		}
		crossSectionDist.push_back(static_cast<f32>(sum));
	}
	crossSectionLength = static_cast<f32>(sum);
}

// Every check comes before the buffers are resized, so a refused rebuild keeps the mesh built
// last.
void Road::refresh()
{
	if (!spline)
		return;
	spline->updateFromMarkers();
	meshBuffer->setDirty(scene::EBT_VERTEX_AND_INDEX);
	const u32 n = spline->getPointCount();
	const u32 m = crossSectionCount;
	if (n <= 1 || m < 2)
		return;
	const u32 sections = sectionCount(n);
	// Dividing the limit avoids a 32-bit overflow in sections * m. An outline of 1024 points, for
	// example, allows 2097152 / 1024 = 2048 sections.
	if (sections == 0 || sections > MaxVertices / m)
	{
		std::cerr << "Warning: road " << getName()
				  << " is too detailed to build - lower its detail :(\n";
		return;
	}
	if (!withinBudget(static_cast<u64>(sections) * m))
		return;
	const bool joinEnds = closed && n > 3;
	// Closing the road adds a strip of indices but no vertices. 17 sections of 12 points make 204
	// vertices and 16 * 12 * 6 = 1152 indices, or 1224 when closed.
	const u32 vertexCount = sections * m;
	const u32 indexCount = (sections - 1 + (joinEnds ? 1 : 0)) * m * 6;

	meshBuffer->getVertexBuffer().set_used(vertexCount);
	scene::IIndexBuffer& indices = meshBuffer->getIndexBuffer();
	// Emptied before the type may change, so there are no old indices to convert; all are written
	// anew below.
	indices.set_used(0);
	// past 16 bits the indices widen instead of wrapping around
	indices.setType(vertexCount > Max16BitVertices ? video::EIT_32BIT : video::EIT_16BIT);
	indices.set_used(indexCount);

	// The spline parameter runs from 0 to 1 over n - 1 segments, and detail is the share of a
	// segment per step. Detail 0.25 with n = 5 gives dt = 0.0625, so the 17th section lands on t =
	// 1.
	const f32 dt = detail / static_cast<f32>(n - 1);
	Frame frame = firstFrame(dt);
	addCrossSectionVertices(frame, 0, 0.f);
	f32 t = dt;
	for (u32 i = 1; i < sections; ++i, t += dt)
	{
		// Each frame takes its direction from the centre before it, so the sections must be built
		// in order.
		frame = nextFrame(t, dt, frame.P);
		addCrossSectionVertices(frame, i * m, t);
	}
	createIndices(sections, m, joinEnds);
	meshBuffer->recalculateBoundingBox();
	// The vertices were written with zero normals; these come from the triangles, so the indices
	// must be complete by now.
	SceneManager->getMeshManipulator()->recalculateNormals(meshBuffer, false, false);
}

u64 Road::verticesAt(f32 atDetail) const
{
	return spline ? vertexCost(spline->getPointCount(), atDetail, crossSectionCount) : 0;
}

void Road::addCrossSectionVertices(const Frame& frame, u32 first, f32 v)
{
	video::S3DVertex2TCoords* vertices =
		static_cast<video::S3DVertex2TCoords*>(meshBuffer->getVertexBuffer().pointer()) + first;
	// Only the outline's X is scaled; Y is used as it is. Width 16, 12 points and a width factor
	// of 1 give s = 1.33, which puts the default outline's 0.83 at 1.11 from the centre.
	const f32 s = width / static_cast<f32>(crossSectionCount) * frame.w;
	// V follows the spline parameter, not the distance travelled: a repeat of 10 fits ten copies
	// between t = 0 and t = 1 however long the road is.
	const f32 V = static_cast<f32>(texRepeatV) * v + texOffsetV;
	for (u32 k = 0; k < crossSectionCount; ++k)
	{
		const core::vector2df& p = crossSection[k];
		video::S3DVertex2TCoords& out = vertices[k];
		out.Pos = frame.P + frame.B * (s * p.X) + frame.N * p.Y;
		out.Normal = core::vector3df();
		out.Color = video::SColor(p.Y > 0.f ? 0xFFFFFFFF : 0xFF000000);
		// an outline of zero length would give NaN coordinates
		const f32 along = crossSectionLength > 0.f ? crossSectionDist[k] / crossSectionLength : 0.f;
		const f32 U = along * static_cast<f32>(texRepeatU) + texOffsetU;
		// Swapped after scaling, so each repeat and offset stays with its direction on the road
		// and not with a texture axis.
		out.TCoords = swapUV ? core::vector2df(V, U) : core::vector2df(U, V);
		out.TCoords2 = core::vector2df();
	}
}

void Road::createIndices(u32 sections, u32 m, bool joinEnds)
{
	scene::IIndexBuffer& indices = meshBuffer->getIndexBuffer();
	// The element size must match the type `refresh` chose, or the writes would be garbled or
	// overrun the buffer.
	if (indices.getType() == video::EIT_32BIT)
		writeIndices(static_cast<u32*>(indices.pointer()), sections, m, joinEnds);
	else
		writeIndices(static_cast<u16*>(indices.pointer()), sections, m, joinEnds);
}

void Road::setWireFrame(bool on)
{
	video::SMaterial& material = meshBuffer->getMaterial();
	material.Wireframe = on;
	material.Lighting = !on;
	material.BackfaceCulling = !on;
	// lit, the road shows its texture in the scene's light alone: the vertex
	// colours (black along the lower outline) stay in the mesh for the export,
	// and a glow of its own keeps the sides that stand out of the ground near
	// the brightness of the top instead of the ambient term's dark grey
	material.ColorMaterial = on ? video::ECM_DIFFUSE : video::ECM_NONE;
	material.EmissiveColor = on ? video::SColor(0) : video::SColor(255, SideGlow, SideGlow, SideGlow);
	// Only a flag, so a run of setting changes costs no octree build until something asks for the
	// selector.
	if (!on)
		pickingStale = true;
}

void Road::buildPicking()
{
	// Cleared first, so that a request for the selector during the build could not start another
	// one.
	pickingStale = false;
	fillPickingMesh();
	// The road drops the reference it got on creation; the scene node holds its own until the new
	// selector replaces it.
	if (triangleSelector)
		triangleSelector->drop();
	triangleSelector = SceneManager->createOctreeTriangleSelector(mesh, this, 32);
	setTriangleSelector(triangleSelector);
}

scene::ITriangleSelector* Road::getTriangleSelector() const
{
	// the picking data is a cache of the mesh: building it changes nothing a caller sees
	if (pickingStale)
		const_cast<Road*>(this)->buildPicking();
	return triangleSelector;
}

const scene::IMesh* Road::getPickingMesh() const
{
	// Called for its side effect of bringing the picking mesh up to date.
	getTriangleSelector();
	return mesh;
}

void Road::fillPickingMesh()
{
	mesh->clear();
	if (meshBuffer->getIndexType() == video::EIT_16BIT)
	{
		// The live buffer is shared here, not copied.
		mesh->addMeshBuffer(meshBuffer);
		return;
	}
	// the engine's selectors read 16-bit indices only: hand them chunks of the
	// triangles, each with its own copy of the vertices it uses (a few shared
	// sections are copied twice, not every corner of every triangle)
	const u32* indices = static_cast<const u32*>(meshBuffer->getIndexBuffer().pointer());
	const u32 indexCount = meshBuffer->getIndexCount();
	// Maps a road vertex to its place in the current chunk, so that corners shared by triangles
	// are copied once per chunk.
	std::vector<u32> local(meshBuffer->getVertexCount(), Unmapped);
	scene::SMeshBuffer* chunk = nullptr;
	u32 chunkStart = 0;
	auto close = [&] {
		if (!chunk)
			return;
		// The chunk's indices match the road's one for one from `chunkStart`, so this clears just
		// the slots it used. A slot left set would point the next chunk at a wrong vertex.
		for (u32 i = 0; i < chunk->Indices.size(); ++i)
			local[indices[chunkStart + i]] = Unmapped;
		chunk->recalculateBoundingBox();
		mesh->addMeshBuffer(chunk);
		chunk->drop();
		chunk = nullptr;
	};
	for (u32 i = 0; i + 2 < indexCount; i += 3)
	{
		// A triangle can add three vertices, so room is checked before it starts and none is
		// split. With 65533 vertices it still fits, the highest index being 65535; with 65534 a
		// new chunk begins.
		if (chunk && chunk->Vertices.size() + 3 > Max16BitVertices)
			close();
		if (!chunk)
		{
			chunk = new scene::SMeshBuffer();
			chunkStart = i;
		}
		for (u32 k = 0; k < 3; ++k)
		{
			u32& slot = local[indices[i + k]];
			if (slot == Unmapped)
			{
				slot = chunk->Vertices.size();
				chunk->Vertices.push_back(video::S3DVertex(meshBuffer->getPosition(indices[i + k]),
					core::vector3df(), video::SColor(0xFFFFFFFF), core::vector2df()));
			}
			chunk->Indices.push_back(static_cast<u16>(slot));
		}
	}
	// The last chunk is still open after the loop; without any triangles this does nothing.
	close();
}

void Road::setTexRepeatU(u32 value)
{
	// Texture coordinates are stored in the vertices, so a new repeat or offset needs a full
	// rebuild.
	texRepeatU = value;
	refresh();
	setWireFrame(false);
}

void Road::setTexRepeatV(u32 value)
{
	texRepeatV = value;
	refresh();
	setWireFrame(false);
}

void Road::setTexOffsetU(f32 value)
{
	texOffsetU = value;
	refresh();
	setWireFrame(false);
}

void Road::setTexOffsetV(f32 value)
{
	texOffsetV = value;
	refresh();
	setWireFrame(false);
}

void Road::notify(video::ITexture* texture)
{
	setWireFrame(false);
	video::SMaterial& material = meshBuffer->getMaterial();
	material.setTexture(0, texture);
	// V passes 1 as soon as the texture repeats along the road, so it has to wrap.
	material.TextureLayer[0].TextureWrapV = video::ETC_REPEAT;
}

video::ITexture* Road::getTexture() const
{
	return meshBuffer->getMaterial().getTexture(0);
}

core::stringc Road::getTextureName() const
{
	return textureBaseName(meshBuffer->getMaterial().getTexture(0));
}

void Road::render()
{
	if (meshBuffer->getVertexCount() == 0)
		return;
	video::IVideoDriver* driver = SceneManager->getVideoDriver();
	driver->setTransform(video::ETS_WORLD, getRelativeTransformation());
	const video::SMaterial& material = meshBuffer->getMaterial();
	if (!material.Wireframe)
	{
		driver->setMaterial(material);
		driver->drawMeshBuffer(meshBuffer);
		return;
	}
	// the edited road stands out as a red frame on any ground; its vertex colours
	// stay as they are, for they go into the export
	video::SMaterial edited = material;
	// With black material colours and the vertex colours ignored, only the emissive term is left,
	// so the frame looks the same in any light.
	edited.Lighting = true;
	edited.ColorMaterial = video::ECM_NONE;
	edited.AmbientColor = edited.DiffuseColor = edited.SpecularColor = video::SColor(0xFF000000);
	edited.EmissiveColor = EditedColour;
	edited.setTexture(0, nullptr);
	driver->setMaterial(edited);
	driver->drawMeshBuffer(meshBuffer);
}

const core::aabbox3df& Road::getBoundingBox() const
{
	return meshBuffer->getBoundingBox();
}

video::SMaterial& Road::getMaterial(u32)
{
	return meshBuffer->getMaterial();
}

void Road::saveTextureSettings(RoadRecord& record) const
{
	record.roadPart = true;
	record.texRepeatU = texRepeatU;
	record.texRepeatV = texRepeatV;
	record.texOffsetU = texOffsetU;
	record.texOffsetV = texOffsetV;
	record.hasTexture = meshBuffer->getMaterial().getTexture(0) != nullptr;
	record.texture = record.hasTexture ? getTextureName() : core::stringc();
}

void Road::saveCrossSection(RoadRecord& record) const
{
	record.roadPart = true;
	record.crossSectionCount = crossSection.size();
	record.crossSection.assign(crossSection.const_pointer(), crossSection.const_pointer() + crossSection.size());
}

bool Road::loadTextureSettings(const RoadRecord& record)
{
	if (!record.complete || !record.roadPart)
		return false;
	texRepeatU = record.texRepeatU;
	texRepeatV = record.texRepeatV;
	texOffsetU = record.texOffsetU;
	texOffsetV = record.texOffsetV;
	// A road without a texture is valid. One whose texture can't be found also loads, just
	// untextured.
	if (!record.hasTexture)
		return true;
	// only a base name belongs here: the file must not lead the texture lookup elsewhere
	const core::stringc name = fileTextureName(record.texture);
	if (!name.empty())
		if (video::ITexture* texture = DataFile::texture(SceneManager, name))
		{
			meshBuffer->getMaterial().setTexture(0, texture);
			meshBuffer->getMaterial().TextureLayer[0].TextureWrapV = video::ETC_REPEAT;
		}
	return true;
}

bool Road::loadCrossSection(const RoadRecord& record)
{
	const u32 count = record.crossSectionCount;
	if (!record.complete || count < 2 || count > MaxCrossSectionPoints || record.crossSection.size() != count)
		return false;
	// Gathered aside, so a bad coordinate halfway leaves the current outline untouched.
	core::array<core::vector2df> points;
	points.reallocate(count);
	for (const core::vector2df& point : record.crossSection)
	{
		if (!std::isfinite(point.X) || !std::isfinite(point.Y))
			return false;
		points.push_back(point);
	}
	setCrossSection(points);
	return true;
}

f32 Road::outlineWidth() const
{
	if (crossSection.empty() || crossSectionCount == 0)
		return 0.f;
	// For the default 12 points and width 16 the result is 16 / 12 * (0.83 + 0.83) = 2.22.
	f32 lo = crossSection[0].X, hi = crossSection[0].X;
	for (u32 i = 1; i < crossSection.size(); ++i)
	{
		lo = core::min_(lo, crossSection[i].X);
		hi = core::max_(hi, crossSection[i].X);
	}
	// the same scale the sweep gives the outline's points across the road
	return width / static_cast<f32>(crossSectionCount) * (hi - lo);
}
