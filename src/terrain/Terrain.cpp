/*
 * Builds a flat vertex grid, turns a pick ray into one of its vertices, and lets the brush raise
 * or lower the heights around that vertex. Sculpting and highlighting both pick first, because the
 * vertex found is the centre of the walk over the brush square. After a sculpting step the
 * normals, the bounding box and the highlight are refreshed in turn, since each is derived from
 * the new heights. Drawing hands the vertex and index arrays to the driver, with a material that
 * carries the brush ring left by the last highlight update.
 */
#include "terrain/Terrain.h"

#include "terrain/BrushStroke.h"
#include "terrain/BrushWalk.h"
#include "terrain/TerrainShader.h"
#include "terrain/TerrainCmd.h"
#include "terrain/TerrainChange.h"

#include <cmath>
#include <limits>

using namespace irr;

Terrain::Terrain(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id, f32 sizeX, f32 sizeZ,
	u32 nx, u32 nz)
	: scene::ISceneNode(parent, manager, id)
{
	setUp(sizeX, sizeZ, nx, nz);
	setUpMaterials();
	// Set last: while it is false, `modify`, `updateHighlight` and `render` return at once.
	valid = true;
}

Terrain::~Terrain()
{
	// The driver keeps its own list of textures, so the texture is taken out there; the image is
	// released by dropping the reference held here.
	if (splatTexture)
		SceneManager->getVideoDriver()->removeTexture(splatTexture);
	if (splatImage)
		splatImage->drop();
}

void Terrain::setUp(f32 sx, f32 sz, u32 countX, u32 countZ)
{
	// Without culling the scene manager doesn't test the box against the view, so the ground is
	// drawn whatever the box holds.
	setAutomaticCulling(scene::EAC_OFF);
	// Sizes and counts must be in place before the builders run, because the cell size is derived
	// from them. A 4 x 3 grid gives 12 vertices, 6 quads and 36 indices.
	sizeX = sx;
	sizeZ = sz;
	nx = countX;
	nz = countZ;
	vertexCount = nx * nz;
	quadCount = static_cast<s32>((nx - 1) * (nz - 1));
	buildGrid();
	buildIndices(indices, nx, nz);
	recalculateBoundingBox();
	recalculateNormals();
}

void Terrain::buildGrid()
{
	vertices.set_used(vertexCount);
	// A cell is the size divided by the vertex count, not by the gaps between vertices, so the
	// last vertex falls one cell short of the full size: 100 units over 50 columns gives cells of
	// 2 and a last column at 98.
	const f32 cx = cellX(), cz = cellZ();
	const f32 repeatX = textureRepeat[0], repeatZ = textureRepeat[1];
	for (u32 z = 0; z < nz; ++z)
		for (u32 x = 0; x < nx; ++x)
		{
			video::S3DVertex2TCoords& v = vertex(x, z);
			const f32 u = static_cast<f32>(x) / static_cast<f32>(nx);
			const f32 w = static_cast<f32>(z) / static_cast<f32>(nz);
			v.Pos.set(cx * static_cast<f32>(x), 0.f, cz * static_cast<f32>(z));
			v.Normal.set(0.f, 0.f, 0.f);
			v.Color = video::SColor(0xFFFFFFFF);
			// The first set of coordinates repeats across the ground while the second spans it
			// once: with 10 repeats, column 25 of 50 gets 5 and 0.5.
			v.TCoords.set(repeatX * static_cast<f32>(x) / static_cast<f32>(nx),
				repeatZ * static_cast<f32>(z) / static_cast<f32>(nz));
			v.TCoords2.set(u, w);
		}
}

// Writes two triangles per quad, wound the same way, for a grid of a columns and b rows whose
// vertex (k, j) has index k + a * j. With a = 3 the first quad becomes 3, 4, 1 and 1, 0, 3.
void Terrain::buildIndices(core::array<u32>& out, u32 a, u32 b)
{
	out.set_used(6 * (a - 1) * (b - 1));
	u32 i = 0;
	for (u32 j = 0; j + 1 < b; ++j)
		for (u32 k = 0; k + 1 < a; ++k)
		{
			out[i++] = k + a * (j + 1);
			out[i++] = k + 1 + a * (j + 1);
			out[i++] = k + 1 + a * j;
			out[i++] = k + 1 + a * j;
			out[i++] = k + a * j;
			out[i++] = k + a * (j + 1);
		}
}

Terrain::Pick Terrain::intersect(const core::line3df& ray) const
{
	Pick pick;
	const core::vector3df& position = getPosition();
	const core::vector3d<f64> start(ray.start.X - position.X, ray.start.Y - position.Y, ray.start.Z - position.Z);
	core::vector3d<f64> dir(ray.end.X - ray.start.X, ray.end.Y - ray.start.Y, ray.end.Z - ray.start.Z);
	if (dir.getLength() != 0.)
		dir.normalize();
	// Solves for the plane y = 0 in the node's own coordinates. A level ray divides by zero here;
	// the infinity or NaN it yields is caught by the range test below.
	const f64 t = -start.Y / dir.Y;
	const f64 hitX = start.X + t * dir.X, hitZ = start.Z + t * dir.Z;
	pick.x = static_cast<f32>(hitX);
	pick.z = static_cast<f32>(hitZ);
	// Adding a half before the cast picks the nearest vertex: with cells of 2, a crossing at 5.2
	// gives 3.1, so column 3 at x = 6.
	const f64 colF = hitX / static_cast<f64>(cellX()) + 0.5;
	const f64 rowF = hitZ / static_cast<f64>(cellZ()) + 0.5;
	// a ray parallel to the ground gives no finite point; far points can't be vertices
	const f64 limit = static_cast<f64>(std::numeric_limits<s32>::max());
	// The negated comparison also rejects NaN, which a plain test for "too large" would let
	// through to the integer cast.
	if (!(std::fabs(colF) < limit) || !(std::fabs(rowF) < limit))
		return pick;
	const s32 ix = static_cast<s32>(colF), iz = static_cast<s32>(rowF);
	// Taken as unsigned, a negative index becomes huge, so one comparison per axis covers both
	// ends of the grid.
	if (static_cast<u32>(ix) >= nx || static_cast<u32>(iz) >= nz)
		return pick;
	pick.hit = true;
	pick.ix = ix;
	pick.iz = iz;
	pick.x = vertex(static_cast<u32>(ix), static_cast<u32>(iz)).Pos.X;
	pick.z = vertex(static_cast<u32>(ix), static_cast<u32>(iz)).Pos.Z;
	return pick;
}

void Terrain::modifyHeight(const Brush& brush, const BrushStroke& stroke, const BrushVertex& at)
{
	video::S3DVertex2TCoords& v = vertex(static_cast<u32>(at.x), static_cast<u32>(at.z));
	const f32 strength = stroke.raise ? brush.intensity : -brush.intensity;
	const f32 old = v.Pos.Y;
	const f32 height = brush.limit(old + brush.falloff(strength, at.remaining, brush.radius));
	v.Pos.Y = height;
	if (stroke.cmd)
	{
		TerrainChange change;
		// Measured after the limit was applied, so the command gets the difference that really
		// reached the vertex, not the one the brush asked for.
		change.delta = height - old;
		change.x = at.x;
		change.z = at.z;
		stroke.cmd->addModification(change);
	}
}

void Terrain::modify(const Brush& brush, const BrushStroke& stroke)
{
	if (!valid)
		return;
	if (brush.paints())
	{
		paint(brush, stroke);
		return;
	}
	const Pick pick = intersect(stroke.ray);
	if (pick.hit)
	{
		BrushWalk(*this, brush, pick).underBrush([&](const BrushVertex& at) { modifyHeight(brush, stroke, at); });
		// a normal depends only on its four neighbours: one ring beyond the brush square suffices
		const BrushSquare square = brush.square(cellX(), cellZ());
		// With the pick at column 10 and a reach of 3 cells, normals are redone for columns 6 to
		// 14 and the box for 7 to 13, where heights may have moved.
		recalculateNormals(pick.ix - square.cellsX - 1, pick.iz - square.cellsZ - 1,
			pick.ix + square.cellsX + 1, pick.iz + square.cellsZ + 1);
		recalculateBoundingBox(pick.ix - square.cellsX, pick.iz - square.cellsZ, pick.ix + square.cellsX,
			pick.iz + square.cellsZ);
	}
	// Has to follow the sculpting, because the highlight copies the vertices just changed. It also
	// runs after a miss, which sets the ring's radius to 0.
	updateHighlight(brush, stroke.ray);
}

void Terrain::updateHighlight(const Brush& brush, const core::line3df& ray)
{
	if (!valid)
		return;
	const BrushSquare square = brush.square(cellX(), cellZ());
	// A reach of 3 cells each way gives 7 vertices a side: 49 vertices and 36 quads.
	const s32 a = 2 * square.cellsX + 1;
	const s32 b = 2 * square.cellsZ + 1;
	if (a < 1 || b < 1)
	{
		highlightVertices.clear();
		highlightIndices.clear();
		highlightVertexCount = highlightQuadCount = 0;
		brushRing.Z = 0.f;
		return;
	}
	highlightVertexCount = a * b;
	highlightQuadCount = (a - 1) * (b - 1);
	highlightVertices.set_used(static_cast<u32>(highlightVertexCount));
	for (u32 i = 0; i < highlightVertices.size(); ++i)
	{
		video::S3DVertex2TCoords& v = highlightVertices[i];
		v.Pos.set(0.f, 0.f, 0.f);
		v.Normal.set(0.f, 0.f, 0.f);
		v.Color = video::SColor(0);
		v.TCoords.set(0.f, 0.f);
		v.TCoords2.set(0.f, 0.f);
	}
	const Pick pick = intersect(ray);
	// where the brush acts: around the picked vertex, out to its radius
	brushRing.set(pick.x, pick.z, pick.hit ? brush.radius : 0.f);
	if (!pick.hit)
	{
		// The index count stays as for a hit, but with every index 0 each triangle collapses to a
		// point.
		highlightIndices.set_used(6 * static_cast<u32>(highlightQuadCount));
		for (u32 i = 0; i < highlightIndices.size(); ++i)
			highlightIndices[i] = 0;
		return;
	}
	BrushWalk(*this, brush, pick).wholeSquare([this](const BrushVertex& at) { highlightVertex(at); });
	buildIndices(highlightIndices, static_cast<u32>(a), static_cast<u32>(b));
}

void Terrain::highlightVertex(const BrushVertex& at)
{
	video::S3DVertex2TCoords& h = highlightVertices[at.index];
	// Such a vertex isn't read from the grid: its place is worked out from the cell size, at
	// height 0 and with zero alpha.
	if (!at.inside)
	{
		h.Pos.set(cellX() * static_cast<f32>(at.x), 0.f, cellZ() * static_cast<f32>(at.z));
		h.Color = video::SColor(0x00FF0000);
		return;
	}
	h = vertex(static_cast<u32>(at.x), static_cast<u32>(at.z));
	// Lifted a little so that the highlight doesn't coincide with the ground. Vertices of the
	// square beyond the brush's reach keep their place but get zero alpha.
	h.Pos.Y += 0.2f;
	h.Color = video::SColor(at.remaining >= 0.f ? 0xFFFF0000 : 0x00FF0000);
}

void Terrain::normalAt(u32 x, u32 z)
{
	const core::vector3df& p = vertex(x, z).Pos;
	const core::vector3df r = vertex(x + 1, z).Pos - p;
	const core::vector3df l = vertex(x - 1, z).Pos - p;
	const core::vector3df u = vertex(x, z - 1).Pos - p;
	const core::vector3df d = vertex(x, z + 1).Pos - p;
	// Sums the normals of the four triangles around the vertex, so all four neighbours must exist.
	// On flat ground with cells of 1 each product is (0, 1, 0), and so is the result.
	core::vector3df n = (r.crossProduct(u) + u.crossProduct(l) + l.crossProduct(d) + d.crossProduct(r)) * 0.25f;
	if (n.getLengthSQ() != 0.f)
		n.normalize();
	vertex(x, z).Normal = n;
}

void Terrain::recalculateNormals()
{
	recalculateNormals(1, 1, static_cast<s32>(nx) - 2, static_cast<s32>(nz) - 2);
}

void Terrain::recalculateNormals(s32 x0, s32 z0, s32 x1, s32 z1)
{
	// the outer ring never moves, so its normals stay zero
	x0 = core::max_(x0, 1);
	// Signed bounds let a grid too small for an interior fall through: 2 rows give a range of 1 to
	// 0, and the loop doesn't run.
	z0 = core::max_(z0, 1);
	x1 = core::min_(x1, static_cast<s32>(nx) - 2);
	z1 = core::min_(z1, static_cast<s32>(nz) - 2);
	for (s32 z = z0; z <= z1; ++z)
		for (s32 x = x0; x <= x1; ++x)
			normalAt(static_cast<u32>(x), static_cast<u32>(z));
}

void Terrain::recalculateBoundingBox()
{
	// a terrain whose record was refused keeps its grid size but has no vertices
	const u32 countX = vertexCount ? nx : 0, countZ = vertexCount ? nz : 0;
	heightBounds.measureAll(vertices.const_pointer(), countX, countZ);
	fitBoxToHeights();
}

void Terrain::recalculateBoundingBox(s32 x0, s32 z0, s32 x1, s32 z1)
{
	heightBounds.measure(vertices.const_pointer(), x0, z0, x1, z1);
	fitBoxToHeights();
}

void Terrain::fitBoxToHeights()
{
	// framing the view on the terrain sizes and centres it on this box: it follows
	// the heights down as well as up
	box.MinEdge.set(0.f, heightBounds.lowest(), 0.f);
	// X and Z span the full size, one cell past the last vertices; only the height range is
	// measured.
	box.MaxEdge.set(sizeX, heightBounds.highest(), sizeZ);
}

core::vector3df Terrain::placeOnTerrain(const core::aabbox3df& objectBox, const core::line3df& ray) const
{
	const Pick pick = intersect(ray);
	if (!pick.hit)
		return core::vector3df(pick.x, 0.f, pick.z);
	// a box wider than the grid looks at the whole grid, no further
	const f64 reachX = core::clamp(static_cast<f64>(objectBox.MaxEdge.X) / cellX() + 1., 0., f64(nx));
	const f64 reachZ = core::clamp(static_cast<f64>(objectBox.MaxEdge.Z) / cellZ() + 1., 0., f64(nz));
	// The reach counts whole cells to each side of the pick: a box edge at 5 with cells of 2 gives
	// 3.5, cut to 3.
	const s32 rx = std::isnan(reachX) ? 0 : static_cast<s32>(reachX);
	const s32 rz = std::isnan(reachZ) ? 0 : static_cast<s32>(reachZ);
	f32 h = -30000.f;
	bool found = false;
	for (s32 dz = -rz; dz <= rz; ++dz)
		for (s32 dx = -rx; dx <= rx; ++dx)
		{
			const s32 x = pick.ix + dx, z = pick.iz + dz;
			if (x <= 0 || z <= 0 || x >= static_cast<s32>(nx) || z >= static_cast<s32>(nz))
				continue;
			h = core::max_(h, vertex(static_cast<u32>(x), static_cast<u32>(z)).Pos.Y);
			found = true;
		}
	// nothing under a degenerate box: rest on the picked vertex itself
	if (!found)
		h = vertex(static_cast<u32>(pick.ix), static_cast<u32>(pick.iz)).Pos.Y;
	// Taking off the box's lower edge puts its underside on the ground: at height 4, a box
	// reaching down to -1 places the object at 5.
	return core::vector3df(pick.x, h - objectBox.MinEdge.Y, pick.z);
}

void Terrain::notify(video::ITexture* texture)
{
	// layers 0 and 1 hold the splat map, which painting, undo and saving rely on
	if (textureSlot < 2 || textureSlot >= static_cast<s32>(video::MATERIAL_MAX_TEXTURES))
		return;
	material.setTexture(static_cast<u32>(textureSlot), texture);
}

video::ITexture* Terrain::getGroundTexture(s32 layer) const
{
	return isGroundLayer(layer) ? material.getTexture(static_cast<u32>(layer)) : nullptr;
}

void Terrain::setGroundTexture(s32 layer, video::ITexture* texture)
{
	if (isGroundLayer(layer))
		material.setTexture(static_cast<u32>(layer), texture);
}

void Terrain::OnRegisterSceneNode()
{
	if (IsVisible)
		SceneManager->registerNodeForRendering(this);
	// The base class passes the call on to the child nodes.
	ISceneNode::OnRegisterSceneNode();
}

void Terrain::render()
{
	if (!valid || !showTerrain)
		return;
	video::IVideoDriver* driver = SceneManager->getVideoDriver();
	// the brush shows as its outline on the ground, drawn by the shader: the
	// ground under it stays in sight
	video::SMaterial drawn = material;
	// The ring goes into the copy, so the stored material stays free of it; radius 0 stands for no
	// ring.
	const bool ringShown = showHighlight && brushRing.Z > 0.f;
	TerrainShader::setBrushRing(drawn, brushRing.X, brushRing.Y, ringShown ? brushRing.Z : 0.f);
	driver->setMaterial(drawn);
	// The driver keeps the last transform it was given, so it is set here before drawing.
	driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
	driver->drawVertexPrimitiveList(vertices.const_pointer(), vertexCount, indices.const_pointer(),
		static_cast<u32>(2 * quadCount), video::EVT_2TCOORDS, scene::EPT_TRIANGLES, video::EIT_32BIT);
}
