#ifndef VTE_ROADS_DRIVELINE_H
#define VTE_ROADS_DRIVELINE_H

#include "roads/RoadBase.h"

#include <irrlicht.h>

#include <string>
#include <vector>

//! The path the game's karts and lap logic follow: drawn as a flat red wireframe
//! strip, exported as the game's quad list and quad graph. Every track has one.
class DriveLine : public RoadBase
{
public:
	DriveLine(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
		Spline* spline, const irr::c8* name);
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

	//! One quad of the karts' road, its corners in the order the export writes them:
	//! entered across p0-p1, left across p3-p2 (p0 and p3 on one side).
	struct Quad
	{
		irr::core::vector3df p[4];
		irr::core::vector3df centre() const { return (p[0] + p[1] + p[2] + p[3]) / 4.f; }
		irr::core::vector3df entry() const { return (p[0] + p[1]) / 2.f; }
		irr::core::vector3df exit() const { return (p[2] + p[3]) / 2.f; }
	};
	//! Where a segment crosses the drive line's middle (quad entry to exit, seen
	//! from above): the quad, the distance driven from the start, and the point on
	//! the drive line (its height there included).
	struct Crossing
	{
		irr::u32 quad = 0;
		irr::f32 along = 0.f;
		irr::core::vector3df at;
	};

	//! The quads the export writes, as of the last rebuild: those along the spline,
	//! then, on a closed drive line, those over the closing stretch from the last
	//! point back to the first (so that the game's loop runs on quads all round).
	const std::vector<Quad>& getQuads() const { return quads; }
	//! How many of the quads lie over the closing stretch.
	irr::u32 getClosingCount() const { return closingCount; }
	//! Every crossing of the segment a-b with the drive line, in driving order.
	std::vector<Crossing> crossings(const irr::core::vector3df& a, const irr::core::vector3df& b) const;

	//! Keeps a quad's corners turning the same way about n: exchanges a with b
	//! and c with d unless n . ((c - a) x (b - a)) > 0.
	static void orientQuad(irr::core::vector3df& a, irr::core::vector3df& b,
		irr::core::vector3df& c, irr::core::vector3df& d, const irr::core::vector3df& n);

	irr::u32 getSegmentCount() const { return segmentCount; }
	irr::u32 getVertexCount() const { return vertexCount; }
	const irr::video::S3DVertex2TCoords* getVertices() const { return vertices.const_pointer(); }

private:
	void makeMaterial();
	//! The quads along the spline: one at the least, `segmentCount` when more.
	void buildQuads();
	//! Straight quads from the last quad's far edge back to the first's near edge,
	//! about as long as the others, and their strip for drawing.
	void closeLoop();

	irr::core::array<irr::video::S3DVertex2TCoords> vertices;
	//! 32-bit, so a long strip cannot wrap around
	irr::core::array<irr::u32> indices;
	irr::u32 vertexCount = 0;
	irr::u32 segmentCount = 0;
	irr::video::SMaterial material;
	std::vector<Quad> quads;
	irr::u32 closingCount = 0;
};

#endif
