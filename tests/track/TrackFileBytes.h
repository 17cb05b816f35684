/*
 * Builds the bytes of a track file in memory, as input for tests that load one. The file is kept
 * as six strings, one for each section, and str() joins them in file order. A case replaces or
 * changes one section before calling str() and leaves the others at their defaults. Counts are
 * written by hand, so nothing keeps them in step with the records that follow.
 */
#ifndef VTE_TESTS_TRACK_TRACKFILEBYTES_H
#define VTE_TESTS_TRACK_TRACKFILEBYTES_H

#include "../roads/RoadScene.h"
#include "../terrain/TerrainFixture.h"

#include <irrlicht.h>

#include <string>

//! The default sky's faces in slot order.
const char* const SkyNames[6] = {"summersky_t.jpg", "summersky_b.jpg", "summersky_w.jpg", "summersky_e.jpg",
	"summersky_n.jpg", "summersky_s.jpg"};

//! A track file put together field by field; each part can be replaced by a case.
struct FileBytes
{
	std::string head = Bytes().u32(0xC44F34B3).u32(0).wstr("Test").wstr("Ann").cstr("test").cstr("Origin.music").str();
	std::string terrain = terrain_fixture::record(1.f, 1.f, 2, 2);
	std::string sky = skyRecord();
	// The 0 is the gravity flag and the 2 the number of roads, which has to match the records
	// appended here.
	std::string roads = Bytes().u8(0).u8(2).str() + driveLine() + road("after");
	std::string checkLines = Bytes().u32(0).str();
	std::string objects = Bytes().u32(1).vec3(1, 2, 3).vec3(0, 90, 0).vec3(1, 1, 1).cstr("banana").str();

	std::string str() const { return head + terrain + sky + roads + checkLines + objects; }

	static std::string skyRecord()
	{
		Bytes b;
		for (const char* name : SkyNames)
			b.cstr(name);
		return b.str();
	}
	// nameCount includes the closing zero: 10 writes the letters a to i, then 0.
	static std::string driveLine(irr::f32 detail = 0.25f, irr::u8 nameCount = 10)
	{
		Bytes b;
		b.u8(nameCount);
		for (irr::u8 i = 0; i + 1 < nameCount; ++i)
			b.u8(static_cast<irr::u8>('a' + i % 26));
		b.u8(0).u8(0).f32(detail).f32(4).wstr("TCR").u32(2).point(0, 0, 0).point(10, 0, 0);
		return b.str();
	}
	// With a nonzero nameCount, name is ignored and nameCount - 1 letters 'r' take its place.
	static std::string road(const std::string& name, irr::u8 nameCount = 0, irr::f32 width = 16.f)
	{
		Bytes b;
		if (nameCount)
		{
			b.u8(nameCount);
			for (irr::u8 i = 0; i + 1 < nameCount; ++i)
				b.u8('r');
			b.u8(0);
		}
		else
			b.cstr(name);
		b.u8(1).f32(0.25f).f32(width).wstr("Bezier").u32(3).point(0, 0, 0).point(5, 0, 5).point(10, 0, 0);
		b.u32(1).u32(10).f32(0).f32(0).u8(1).cstr("other.jpg");
		b.u32(3).f32(-1).f32(0).f32(0).f32(1).f32(1).f32(0);
		return b.str();
	}
};

#endif
