#ifndef VTE_ROADS_ROAD_H
#define VTE_ROADS_ROAD_H

#include "base/ITextureSubscriber.h"
#include "roads/RoadBase.h"

#include <CDynamicMeshBuffer.h>
#include <irrlicht.h>

//! A textured road: a 2D cross-section outline swept along the spline into one
//! mesh buffer. Drawn as an unlit wireframe while it is being edited, solid and
//! lit (and pickable through an octree triangle selector) otherwise.
class Road : public RoadBase, public ITextureSubscriber
{
public:
	//! Cross-sections read from a file must have between 2 and this many points.
	static constexpr irr::u32 MaxCrossSectionPoints = 1024;

	//! A new road with an empty mesh; the caller adds it to the track and refreshes it.
	Road(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
		Spline* spline, const irr::c8* name);
	//! Reads a road record; check `isValid` afterwards.
	Road(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
		irr::io::IReadFile* file);
	//! Built from a record read before; check `isValid` afterwards.
	Road(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
		const RoadRecord& record);
	~Road() override;

	void saveTextureSettings(RoadRecord& record) const override;
	void saveCrossSection(RoadRecord& record) const override;
	void refresh() override;
	irr::u64 verticesAt(irr::f32 detail) const override;
	irr::core::stringc getTextureName() const override;
	void setWireFrame(bool on) override;
	void setTexRepeatU(irr::u32 value) override;
	void setTexRepeatV(irr::u32 value) override;
	void setTexOffsetU(irr::f32 value) override;
	void setTexOffsetV(irr::f32 value) override;
	//! False when the record holds no texture settings.
	virtual bool loadTextureSettings(const RoadRecord& record);
	//! False when the stored outline is too long, too short or not finite.
	virtual bool loadCrossSection(const RoadRecord& record);

	void notify(irr::video::ITexture* texture) override;
	irr::video::ITexture* getTexture() const;

	void render() override;
	const irr::core::aabbox3df& getBoundingBox() const override;
	irr::video::SMaterial& getMaterial(irr::u32 i) override;

	//! Copies the outline and recomputes its distances; the caller rebuilds.
	void setCrossSection(const irr::core::array<irr::core::vector2df>& points);
	const irr::core::array<irr::core::vector2df>& getCrossSection() const { return crossSection; }

	//! The closed-box outline of n points the editor starts from.
	static irr::core::array<irr::core::vector2df> defaultCrossSection(irr::u32 n);

	//! How wide the swept outline stands across the road, in world units (where
	//! the spline gives the sections their plain width).
	irr::f32 outlineWidth() const;
	irr::scene::IDynamicMeshBuffer* getMeshBuffer() const { return meshBuffer; }
	//! What the road's triangle selector was built from.
	const irr::scene::IMesh* getPickingMesh() const;
	//! Built on first use after the road turned solid: a track opens without building
	//! the picking data of every road, which would cost more than the roads' meshes.
	irr::scene::ITriangleSelector* getTriangleSelector() const override;
	irr::u32 getTexRepeatU() const { return texRepeatU; }
	irr::u32 getTexRepeatV() const { return texRepeatV; }
	irr::f32 getTexOffsetU() const { return texOffsetU; }
	irr::f32 getTexOffsetV() const { return texOffsetV; }

private:
	void makeMeshBuffer();
	void addCrossSectionVertices(const Frame& frame, irr::u32 first, irr::f32 v);
	void createIndices(irr::u32 sections, irr::u32 m, bool joinEnds);
	//! What the octree selector is built from: the mesh buffer itself, or for a
	//! mesh past 16-bit indices, 16-bit copies of its triangles.
	void fillPickingMesh();
	void buildPicking();

	irr::u32 texRepeatU = 1;
	irr::u32 texRepeatV = 10;
	irr::u32 crossSectionCount = 0;
	irr::f32 crossSectionLength = 0.f;
	irr::f32 texOffsetU = 0.f;
	irr::f32 texOffsetV = 0.f;
	irr::scene::CDynamicMeshBuffer* meshBuffer = nullptr;
	irr::scene::SMesh* mesh = nullptr;
	irr::scene::ITriangleSelector* triangleSelector = nullptr;
	//! the road turned solid since the picking data was last built
	bool pickingStale = false;
	irr::core::array<irr::core::vector2df> crossSection;
	irr::core::array<irr::f32> crossSectionDist;
};

#endif
