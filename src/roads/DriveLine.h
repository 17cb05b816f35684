#ifndef VTE_ROADS_DRIVELINE_H
#define VTE_ROADS_DRIVELINE_H

#include "roads/IRoad.h"

#include <irrlicht.h>

#include <string>

//! The path the game's karts and lap logic follow: drawn as a flat red wireframe
//! strip, exported as the game's quad list and quad graph. Every track has one.
class DriveLine : public IRoad
{
public:
	DriveLine(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
		ISpline* spline, const irr::c8* name);
	//! Reads a drive-line record (nothing follows its spline); check `isValid`.
	DriveLine(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
		irr::io::IReadFile* file);
	//! Built from a record read before; check `isValid`.
	DriveLine(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
		const RoadRecord& record);

	void saveTextureSettings(RoadRecord&) const override {}
	void refresh() override;
	irr::u64 verticesAt(irr::f32 detail) const override;
	void render() override;
	irr::video::SMaterial& getMaterial(irr::u32) override { return material; }

	//! Writes folder/quads.xml and folder/graph.xml. False, and nothing written,
	//! with fewer than two control points or when a file cannot be written.
	bool exportQuadGraph(const std::string& folder) const;
	//! The two files' text, as `exportQuadGraph` writes them.
	std::string quadsText() const;
	std::string graphText() const;

	//! Keeps a quad's corners turning the same way about n: exchanges a with b
	//! and c with d unless n . ((c - a) x (b - a)) > 0.
	static void orientQuad(irr::core::vector3df& a, irr::core::vector3df& b,
		irr::core::vector3df& c, irr::core::vector3df& d, const irr::core::vector3df& n);

	irr::u32 getSegmentCount() const { return segmentCount; }
	irr::u32 getVertexCount() const { return vertexCount; }
	const irr::video::S3DVertex2TCoords* getVertices() const { return vertices.const_pointer(); }

private:
	void makeMaterial();

	irr::core::array<irr::video::S3DVertex2TCoords> vertices;
	//! 32-bit, so a long strip cannot wrap around
	irr::core::array<irr::u32> indices;
	irr::u32 vertexCount = 0;
	irr::u32 segmentCount = 0;
	irr::video::SMaterial material;
};

#endif
