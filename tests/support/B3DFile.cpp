/*
 * Parses a B3D file held in memory into textures, brushes and nodes. A cursor moves over the bytes
 * in one pass, so the reads must follow the order of the format: header, TEXS, BRUS, then nodes to
 * the end. The first read that doesn't fit stops the parse through fail, which sets the reason;
 * entries read before it stay in the vectors.
 */
#include "B3DFile.h"

#include "TempDir.h"

#include <cstring>

namespace
{
struct Cursor
{
	const std::string& bytes;
	std::size_t at = 0;

	// Tells whether n more bytes remain; get and tag ask this before they touch the data.
	bool has(std::size_t n) const { return at + n <= bytes.size(); }
	template <typename T> bool get(T& value)
	{
		if (!has(sizeof(T)))
			return false;
		std::memcpy(&value, bytes.data() + at, sizeof(T));
		at += sizeof(T);
		return true;
	}
	// Reads up to the next zero byte and steps over it. Without a zero in the rest of the file it
	// fails and doesn't move.
	bool text(std::string& out)
	{
		const std::size_t end = bytes.find('\0', at);
		if (end == std::string::npos)
			return false;
		out = bytes.substr(at, end - at);
		at = end + 1;
		return true;
	}
	// Expects a chunk's four-letter name, then its size, and leaves the cursor on the first
	// payload byte. A negative size is refused before the cast, which would turn it into a huge
	// one.
	bool tag(const char* expected, std::int32_t& size)
	{
		if (!has(8) || bytes.compare(at, 4, expected) != 0)
			return false;
		at += 4;
		return get(size) && size >= 0 && has(static_cast<std::size_t>(size));
	}
};
} // namespace

bool B3DFile::fail(const std::string& why)
{
	error = why;
	return false;
}

bool B3DFile::read(const std::string& path)
{
	return parse(TempDir::read(path));
}

bool B3DFile::parse(const std::string& bytes)
{
	Cursor c{bytes};
	std::int32_t size = 0, version = 0;
	// The stated size leaves out the eight bytes of name and size, so a file of 100 bytes must say
	// 92.
	if (!c.tag("BB3D", size) || static_cast<std::size_t>(size) != bytes.size() - 8)
		return fail("no BB3D header with the file's size");
	if (!c.get(version) || version != 1)
		return fail("version is not 1");
	if (!c.tag("TEXS", size))
		return fail("no TEXS chunk");
	for (const std::size_t end = c.at + static_cast<std::size_t>(size); c.at < end;)
	{
		Texture t;
		float ignored[5];
		std::int32_t blend = 0;
		if (!c.text(t.name) || !c.get(t.flags) || !c.get(blend) || !c.get(ignored))
			return fail("damaged texture entry");
		textures.push_back(t);
	}
	std::int32_t perBrush = 0;
	if (!c.tag("BRUS", size) || !c.get(perBrush) || perBrush != 8)
		return fail("no BRUS chunk with eight textures a brush");
	// The size counts the four bytes of perBrush, which are already read, so they come off the
	// end.
	for (const std::size_t end = c.at + static_cast<std::size_t>(size) - 4; c.at < end;)
	{
		std::string name;
		float colour[5];
		std::int32_t blend = 0, fx = 0, ids[8];
		if (!c.text(name) || !c.get(colour) || !c.get(blend) || !c.get(fx) || !c.get(ids))
			return fail("damaged brush");
		brushTextures.emplace_back(ids, ids + 8);
	}
	while (c.at < bytes.size())
	{
		Node node;
		std::string name;
		float transform[10];
		std::int32_t flags = 0, components = 0, triBrush = 0;
		if (!c.tag("NODE", size) || !c.text(name) || !c.get(transform) || !c.tag("MESH", size)
			|| !c.get(node.brush) || !c.tag("VRTS", size) || !c.get(flags) || !c.get(node.coordinateSets)
			|| !c.get(components) || node.coordinateSets < 1 || node.coordinateSets > 2 || components != 2)
			return fail("damaged node header");
		// Position, normal and colour take 12 + 12 + 16 = 40 bytes and each coordinate set 8 more,
		// so a vertex has 48 or 56.
		const std::size_t record = 40 + 8 * static_cast<std::size_t>(node.coordinateSets);
		// By now size is that of VRTS, whose first 12 bytes are the three integers read above.
		// With one set, a size of 156 gives 144 / 48 = 3 vertices.
		const std::size_t count = (static_cast<std::size_t>(size) - 12) / record;
		for (std::size_t i = 0; i < count; ++i)
		{
			// Zeroed so that uv2 is defined when the file has one coordinate set.
			Vertex v = {};
			if (!c.get(v.pos) || !c.get(v.normal) || !c.get(v.colour) || !c.get(v.uv)
				|| (node.coordinateSets == 2 && !c.get(v.uv2)))
				return fail("damaged vertex");
			node.vertices.push_back(v);
		}
		if (!c.tag("TRIS", size) || !c.get(triBrush))
			return fail("no TRIS chunk");
		// The chunk starts with the four-byte brush; the rest is indices of four bytes each.
		node.indices.resize((static_cast<std::size_t>(size) - 4) / 4);
		for (std::uint32_t& index : node.indices)
			if (!c.get(index))
				return fail("damaged triangles");
		nodes.push_back(std::move(node));
	}
	return true;
}
