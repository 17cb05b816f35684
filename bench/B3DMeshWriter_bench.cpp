// Exporting writes the terrain, the largest mesh, as track.b3d: writing it should
// cost little more than writing the same number of bytes in one go.
#include "track/B3DMeshWriter.h"

#include "NullDevice.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

using namespace irr;

namespace
{

const u32 Side = 200;
const char* const Path = "/tmp/vte-bench-track.b3d";

struct Fixture
{
	Fixture()
	{
		scene::SMeshBufferLightMap* buffer = new scene::SMeshBufferLightMap;
		for (u32 z = 0; z < Side; ++z)
			for (u32 x = 0; x < Side; ++x)
				buffer->Vertices.push_back(video::S3DVertex2TCoords(f32(x), f32((x * z) % 7), f32(z),
					0, 1, 0, video::SColor(255, 255, 255, 255), x / 20.f, z / 20.f,
					x / f32(Side), z / f32(Side)));
		// the terrain's 16-bit indices reach 65535 at most: split like the terrain does
		for (u32 z = 0; z + 1 < Side; ++z)
			for (u32 x = 0; x + 1 < Side; ++x)
			{
				const u32 a = z * Side + x;
				const u32 quad[] = {a, a + Side, a + 1, a + 1, a + Side, a + Side + 1};
				for (u32 i : quad)
					buffer->Indices.push_back(u16(i));
			}
		const char* names[] = {"splatt.png", "dirt.jpg", "grass2.jpg", "rock_brown.jpg", "sand2.jpg"};
		for (int i = 0; i < 5; ++i)
		{
			video::IImage* image = device->getVideoDriver()->createImage(video::ECF_A8R8G8B8,
				core::dimension2du(4, 4));
			video::ITexture* t = device->getVideoDriver()->addTexture(names[i], image);
			image->drop();
			buffer->Material.setTexture(i == 0 ? 0 : i + 1, t);
			if (i == 0)
				buffer->Material.setTexture(1, t);
		}
		mesh.addMeshBuffer(buffer);
		buffer->drop();
	}

	void writeMesh()
	{
		io::IWriteFile* file = device->getFileSystem()->createAndWriteFile(Path);
		scene::B3DMeshWriter* writer = new scene::B3DMeshWriter(device->getFileSystem());
		writer->writeMesh(file, &mesh, 0);
		writer->drop();
		file->drop();
	}

	static long fileLength()
	{
		long length = 0;
		if (std::FILE* f = std::fopen(Path, "rb"))
		{
			std::fseek(f, 0, SEEK_END);
			length = std::ftell(f);
			std::fclose(f);
		}
		return length;
	}

	NullDevice engine; // first: everything made from it goes before it
	IrrlichtDevice* device = engine.device();
	scene::SMesh mesh;
};

void WriteTerrainB3D(benchmark::State& state)
{
	Fixture fixture;
	for (auto _ : state)
		fixture.writeMesh();
	const long bytes = Fixture::fileLength();
	state.SetBytesProcessed(state.iterations() * bytes);
	state.counters["file_bytes"] = double(bytes);
	std::remove(Path);
}
BENCHMARK(WriteTerrainB3D)->Unit(benchmark::kMillisecond);

//! The floor: the same number of bytes, prepared beforehand, in one write.
void WriteSameBytesPlain(benchmark::State& state)
{
	Fixture fixture;
	fixture.writeMesh();
	const long bytes = Fixture::fileLength();
	const std::vector<char> data(std::size_t(bytes), 'x');
	for (auto _ : state)
	{
		io::IWriteFile* file = fixture.device->getFileSystem()->createAndWriteFile(Path);
		file->write(data.data(), u32(data.size()));
		file->drop();
	}
	state.SetBytesProcessed(state.iterations() * bytes);
	std::remove(Path);
}
BENCHMARK(WriteSameBytesPlain)->Unit(benchmark::kMillisecond);

} // namespace
