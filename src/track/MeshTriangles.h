#ifndef VTE_TRACK_MESHTRIANGLES_H
#define VTE_TRACK_MESHTRIANGLES_H

#include <irrlicht.h>

//! A mesh buffer's triangles read where they lie: the vertices of the type roads are
//! built of, and 16- or 32-bit indices. It reads the buffer's arrays without a copy,
//! so the buffer must outlive it, unchanged.
class MeshTriangles
{
public:
	//! False, and nothing to read, when the buffer's vertices are of another type.
	bool read(const irr::scene::IMeshBuffer& mesh)
	{
		if (mesh.getVertexType() != irr::video::EVT_2TCOORDS)
			return false;
		vertices = static_cast<const irr::video::S3DVertex2TCoords*>(mesh.getVertices());
		indices16 = mesh.getIndexType() == irr::video::EIT_32BIT ? nullptr : mesh.getIndices();
		indices32 = indices16 ? nullptr : reinterpret_cast<const irr::u32*>(mesh.getIndices());
		return true;
	}

	irr::u32 index(irr::u32 i) const { return indices32 ? indices32[i] : indices16[i]; }
	//! The position of the vertex the i-th index names.
	const irr::core::vector3df& corner(irr::u32 i) const { return vertices[index(i)].Pos; }
	const irr::core::vector3df& vertex(irr::u32 i) const { return vertices[i].Pos; }

private:
	const irr::video::S3DVertex2TCoords* vertices = nullptr;
	const irr::u16* indices16 = nullptr;
	const irr::u32* indices32 = nullptr;
};

#endif
