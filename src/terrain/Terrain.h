#ifndef VTE_TERRAIN_TERRAIN_H
#define VTE_TERRAIN_TERRAIN_H

#include "base/ITextureSubscriber.h"
#include "terrain/Brush.h"
#include "terrain/BrushVertex.h"
#include "terrain/HeightBounds.h"

#include <irrlicht.h>

#include <string>

class RecordReader;
struct BrushStroke;

//! The track's ground: a regular grid of vertices over [0, sizeX) x [0, sizeZ) whose
//! heights the brush sculpts, textured by splatting four ground textures under a
//! 1024 x 1024 splat map. A scene node that draws itself; the scene owns it.
//!
//! The splat data live in the splat texture. On the null driver, which cannot lock
//! textures, they live in the image the texture was made from instead, so that
//! everything but drawing works there too.
class Terrain : public irr::scene::ISceneNode, public ITextureSubscriber
{
public:
	static constexpr irr::u32 SplatWidth = 1024;
	static constexpr irr::u32 SplatHeight = 1024;
	static constexpr irr::u32 SplatBytes = SplatWidth * SplatHeight * 4;

	//! A new, flat terrain.
	Terrain(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
		irr::f32 sizeX, irr::f32 sizeZ, irr::u32 nx, irr::u32 nz);
	//! Reads the terrain record at the file's position; `isValid` tells whether it was sound.
	Terrain(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
		irr::io::IReadFile* file);
	~Terrain() override;

	//! Writes the terrain record; false when the splat map can't be read or a write fell short.
	bool save(irr::io::IWriteFile* file);
	//! A copy of the grid for the export (32-bit indices when 16 bits don't reach all
	//! vertices), with the splat map written to folder + "/splatt.png". The caller drops it.
	irr::scene::IMeshBuffer* buildMeshBuffer(const irr::io::path& folder, bool* splatWritten = nullptr,
		std::string* splatError = nullptr);
	//! A copy of the grid for the export, as above, without the splat map (the export
	//! writes that beside the rest, `SplatFileWrite`). The caller drops it.
	irr::scene::IMeshBuffer* buildMeshBuffer() const;
	//! Replaces the file with the splat map as a PNG, or keeps the old file and says why.
	bool writeSplatImage(const irr::io::path& file, std::string* error = nullptr);

	//! One application of the brush where the stroke is now: sculpting in the height
	//! mode, painting in the others (smoothing and flattening are the shaper's).
	void modify(const Brush& brush, const BrushStroke& stroke);
	//! Lays the highlight over the vertices the brush at `ray` would touch.
	void updateHighlight(const Brush& brush, const irr::core::line3df& ray);
	//! Where an object with this bounding box (taken at the origin) rests on the
	//! highest ground under it at the ray.
	irr::core::vector3df placeOnTerrain(const irr::core::aabbox3df& box, const irr::core::line3df& ray) const;
	void recalculateNormals();
	//! Measures the box from every height: after heights were written straight into
	//! the vertices, or a new grid.
	void recalculateBoundingBox();
	//! Brings the box up to date after only the heights in [x0, x1] x [z0, z1] changed
	//! (clipped to the grid); costs about that region.
	void recalculateBoundingBox(irr::s32 x0, irr::s32 z0, irr::s32 x1, irr::s32 z1);
	//! Puts the texture into layer `textureSlot` (a ground texture, 2 to 5).
	void notify(irr::video::ITexture* texture) override;

	//! The result of picking: the vertex under the ray's crossing with the plane y = 0.
	struct Pick
	{
		bool hit = false;
		irr::s32 ix = 0, iz = 0;
		//! the vertex's X and Z on a hit, the plane point's on a miss
		irr::f32 x = 0.f, z = 0.f;
	};
	Pick intersect(const irr::core::line3df& ray) const;

	//! The splat data (bytes blue, green, red, alpha per pixel, rows of 4096 bytes),
	//! or null when the texture can't be locked. Every lock needs its unlock.
	irr::u8* lockSplat(bool readOnly);
	//! Uploads (and rebuilds the mipmaps) unless the lock was read-only.
	void unlockSplat();

	void OnRegisterSceneNode() override;
	void render() override;
	const irr::core::aabbox3df& getBoundingBox() const override { return box; }
	irr::video::SMaterial& getMaterial(irr::u32) override { return material; }
	irr::u32 getMaterialCount() const override { return 1; }

	bool isValid() const { return valid; }
	irr::u32 getNX() const { return nx; }
	irr::u32 getNZ() const { return nz; }
	irr::f32 getSizeX() const { return sizeX; }
	irr::f32 getSizeZ() const { return sizeZ; }
	irr::u32 getVertexCount() const { return vertexCount; }
	irr::video::S3DVertex2TCoords& vertex(irr::u32 x, irr::u32 z) { return vertices[x + nx * z]; }
	const irr::video::S3DVertex2TCoords& vertex(irr::u32 x, irr::u32 z) const { return vertices[x + nx * z]; }
	const irr::core::array<irr::u32>& getIndices() const { return indices; }
	const irr::core::array<irr::video::S3DVertex2TCoords>& getHighlightVertices() const { return highlightVertices; }
	const irr::core::array<irr::u32>& getHighlightIndices() const { return highlightIndices; }
	irr::video::ITexture* getSplatTexture() const { return splatTexture; }

	void setTextureSlot(irr::s32 slot) { textureSlot = slot; }
	//! Layers 2 to 5 of the material hold ground types 1 to 4; 0 and 1 the splat map.
	static bool isGroundLayer(irr::s32 layer) { return layer >= 2 && layer <= 5; }
	irr::video::ITexture* getGroundTexture(irr::s32 layer) const;
	//! The name a track file gave ground layer 2 to 5, as the file holds it; empty
	//! for a terrain not read from a file.
	irr::core::stringc getFileGroundName(irr::s32 layer) const
	{
		return isGroundLayer(layer) ? fileGroundNames[layer - 2] : irr::core::stringc();
	}
	//! Why the record read from a file was refused; empty when it was not.
	const std::string& getReadFault() const { return readFault; }
	//! Puts the texture into a ground layer; other layers are left alone.
	void setGroundTexture(irr::s32 layer, irr::video::ITexture* texture);
	irr::s32 getTextureSlot() const { return textureSlot; }
	void setShowTerrain(bool show) { showTerrain = show; }
	bool isTerrainShown() const { return showTerrain; }
	void setShowHighlight(bool show) { showHighlight = show; }
	bool isHighlightShown() const { return showHighlight; }
	//! The brush outline at the last highlight update: centre x, z and radius (0
	//! when the ray missed the ground).
	const irr::core::vector3df& getBrushRing() const { return brushRing; }

	//! Recomputes the normals of the vertices in [x0, x1] x [z0, z1] (clipped to the interior).
	void recalculateNormals(irr::s32 x0, irr::s32 z0, irr::s32 x1, irr::s32 z1);

private:
	void setUp(irr::f32 sizeX, irr::f32 sizeZ, irr::u32 nx, irr::u32 nz);
	void buildGrid();
	static void buildIndices(irr::core::array<irr::u32>& out, irr::u32 a, irr::u32 b);
	void normalAt(irr::u32 x, irr::u32 z);
	bool read(irr::io::IReadFile* file);
	bool readSplat(RecordReader& in);
	//! Keeps why the record is refused; false.
	bool refuse(const std::string& why);
	void setUpMaterials();
	void fitBoxToHeights();

	void modifyHeight(const Brush& brush, const BrushStroke& stroke, const BrushVertex& at);
	void highlightVertex(const BrushVertex& at);
	void paint(const Brush& brush, const BrushStroke& stroke);

	irr::f32 cellX() const { return sizeX / static_cast<irr::f32>(nx); }
	irr::f32 cellZ() const { return sizeZ / static_cast<irr::f32>(nz); }

	//! the material layer the next `notify` replaces
	irr::s32 textureSlot = 2;
	bool valid = false;
	std::string readFault;
	irr::core::stringc fileGroundNames[4];
	bool showTerrain = true;
	irr::core::array<irr::video::S3DVertex2TCoords> vertices;
	irr::core::array<irr::u32> indices;
	irr::u32 vertexCount = 0;
	irr::s32 quadCount = 0;
	irr::core::array<irr::video::S3DVertex2TCoords> highlightVertices;
	irr::core::array<irr::u32> highlightIndices;
	irr::s32 highlightVertexCount = 0;
	irr::s32 highlightQuadCount = 0;
	irr::f32 sizeX = 0.f, sizeZ = 0.f;
	irr::u32 nx = 0, nz = 0;
	irr::core::aabbox3df box;
	HeightBounds heightBounds;
	bool showHighlight = false;
	irr::core::vector3df brushRing;
	irr::video::SMaterial material;
	irr::video::SMaterial highlightMaterial;
	irr::video::IImage* splatImage = nullptr;
	irr::video::ITexture* splatTexture = nullptr;
	//! the null driver can't lock textures: the image holds the splat data there
	bool splatInImage = false;
	bool splatReadOnly = false;
	irr::u16 textureRepeat[2] = {10, 10};
};

#endif
