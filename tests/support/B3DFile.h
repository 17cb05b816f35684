#ifndef VTE_TESTS_B3DFILE_H
#define VTE_TESTS_B3DFILE_H

#include <cstdint>
#include <string>
#include <vector>

//! Reads back what the editor's B3D writer produces (textures, brushes, one node
//! per buffer), with 32-bit indices kept whole: the engine's own loader holds 16-bit
//! indices and can't show that a mesh of more than 65,536 vertices survived.
class B3DFile
{
public:
	struct Texture
	{
		std::string name;
		std::int32_t flags = 0;
	};
	struct Vertex
	{
		float pos[3], normal[3], colour[4], uv[2], uv2[2];
	};
	struct Node
	{
		std::int32_t brush = -1;
		std::int32_t coordinateSets = 0;
		std::vector<Vertex> vertices;
		std::vector<std::uint32_t> indices;
	};

	//! False, with the reason in `error`, when the bytes are not such a file.
	bool parse(const std::string& bytes);
	bool read(const std::string& path);

	std::vector<Texture> textures;
	std::vector<std::vector<std::int32_t>> brushTextures;
	std::vector<Node> nodes;
	std::string error;

private:
	bool fail(const std::string& why);
};

#endif
