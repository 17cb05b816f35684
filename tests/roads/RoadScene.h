#ifndef VTE_TESTS_ROADS_ROADSCENE_H
#define VTE_TESTS_ROADS_ROADSCENE_H

#include "NullDevice.h"

#include <irrlicht.h>

#include <cstring>
#include <string>

//! A null device with its scene manager, for splines, roads and checklines.
class RoadScene : public NullDevice
{
public:
	//! A read file over a copy of the bytes; the caller drops it.
	irr::io::IReadFile* reader(const std::string& bytes) const
	{
		char* copy = new char[bytes.size() + 1];
		std::memcpy(copy, bytes.data(), bytes.size());
		return files()->createMemoryReadFile(copy, static_cast<irr::s32>(bytes.size()), "record",
			true);
	}
};

//! Bytes of a hand-made record, little-endian like the track file.
class Bytes
{
public:
	Bytes& u8(irr::u8 v)
	{
		Text.push_back(static_cast<char>(v));
		return *this;
	}
	Bytes& u32(irr::u32 v)
	{
		for (int i = 0; i < 4; ++i)
			u8(static_cast<irr::u8>(v >> (8 * i)));
		return *this;
	}
	Bytes& f32(irr::f32 v)
	{
		irr::u32 bits;
		std::memcpy(&bits, &v, 4);
		return u32(bits);
	}
	Bytes& vec3(irr::f32 x, irr::f32 y, irr::f32 z) { return f32(x).f32(y).f32(z); }
	Bytes& cstr(const std::string& s)
	{
		u8(static_cast<irr::u8>(s.size() + 1));
		Text += s;
		return u8(0);
	}
	Bytes& wstr(const std::string& s)
	{
		u8(static_cast<irr::u8>(s.size() + 1));
		for (char c : s)
			u8(static_cast<irr::u8>(c)).u8(0);
		return u8(0).u8(0);
	}
	//! one control point of a spline record: its three markers, then t
	Bytes& point(irr::f32 x, irr::f32 y, irr::f32 z)
	{
		vec3(x, y, z).vec3(0, 0, 0).vec3(1, 1, 1);
		vec3(0, 1, 0).vec3(0, 0, 0).vec3(1, 1, 1);
		vec3(1, 0, 0).vec3(0, 0, 0).vec3(1, 1, 1);
		return f32(0);
	}
	const std::string& str() const { return Text; }

private:
	std::string Text;
};

#endif
