#ifndef VTE_TRACK_B3DMESHWRITER_H
#define VTE_TRACK_B3DMESHWRITER_H

#include <irrlicht.h>

#include <vector>

namespace irr
{
namespace scene
{

//! Writes a mesh as a flat Blitz3D B3D file: every texture, one brush per mesh
//! buffer and one top-level node per mesh buffer with its vertices and triangles.
//! No node hierarchy, animation or bones: the game reads the track this way.
class B3DMeshWriter : public IMeshWriter
{
public:
	explicit B3DMeshWriter(io::IFileSystem* fileSystem);

	EMESH_WRITER_TYPE getType() const override;

	//! False, writing nothing, when the file or the mesh is missing; the flags are
	//! ignored. The caller creates and releases the file.
	bool writeMesh(io::IWriteFile* file, IMesh* mesh, s32 flags = EMWF_NONE) override;

private:
	struct TextureEntry
	{
		const video::ITexture* texture;
		u32 layer;
	};

	void write(io::IWriteFile* file, const void* data, u32 bytes);
	void flush(io::IWriteFile* file);
	void writeInt(io::IWriteFile* file, s32 value);
	void writeFloat(io::IWriteFile* file, f32 value);
	void writeTag(io::IWriteFile* file, const c8* tag);
	void writeText(io::IWriteFile* file, const core::stringc& text);

	void writeTextures(io::IWriteFile* file, const core::array<TextureEntry>& entries);
	void writeBrushes(io::IWriteFile* file, IMesh* mesh,
		const core::array<TextureEntry>& entries);
	void writeNode(io::IWriteFile* file, const IMeshBuffer* buffer, u32 index);
	void writeVertices(io::IWriteFile* file, const IMeshBuffer* buffer, u32 sets);

	//! Given by the engine's convention for writers; the file alone is written to.
	[[maybe_unused]] io::IFileSystem* fileSystem;
	//! Bytes written after the file header: the outermost chunk's size.
	u32 size;
	//! Bytes not yet handed to the file.
	std::vector<u8> pending;
	//! Vertices or indices converted for one write.
	std::vector<u8> batch;
};

} // namespace scene
} // namespace irr

#endif
