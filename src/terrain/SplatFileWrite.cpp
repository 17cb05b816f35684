#include "terrain/SplatFileWrite.h"

#include "base/AtomicFile.h"
#include "images/PngImage.h"
#include "terrain/Terrain.h"

#include <utility>
#include <vector>

using namespace irr;

SplatFileWrite::SplatFileWrite(Terrain& terrain, const std::string& path)
{
	const u8* pixels = terrain.lockSplat(true);
	if (!pixels)
	{
		taken.error = "the splat map can't be read";
		return;
	}
	// the map's rows as they lie, each pixel's blue, green, red, alpha turned into the
	// file's red, green, blue, alpha: the picture the engine's own writer made
	PngImage image = PngImage::makeRgba8(Terrain::SplatWidth, Terrain::SplatHeight);
	u8* out = image.rgba.data();
	for (u32 i = 0; i < Terrain::SplatBytes; i += 4)
	{
		out[i] = pixels[i + 2];
		out[i + 1] = pixels[i + 1];
		out[i + 2] = pixels[i];
		out[i + 3] = pixels[i + 3];
	}
	terrain.unlockSplat();
	// the thread owns the copy and touches nothing else: no engine, no terrain
	pending = std::async(std::launch::async, [image = std::move(image), path] {
		Outcome outcome;
		std::vector<u8> bytes;
		std::string why;
		if (!image.encode(bytes, why))
		{
			outcome.error = "the image could not be encoded";
			return outcome;
		}
		AtomicFile file(path);
		file.write(bytes.data(), bytes.size());
		outcome.written = file.commit();
		if (!outcome.written)
			outcome.error = file.reason();
		return outcome;
	});
}

SplatFileWrite::~SplatFileWrite()
{
	if (pending.valid())
		pending.wait();
}

bool SplatFileWrite::finish(std::string* error)
{
	if (pending.valid())
		taken = pending.get();
	if (!taken.written && error)
		*error = taken.error;
	return taken.written;
}
