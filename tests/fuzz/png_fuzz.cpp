// A picture file of any content, read as heights and as paint the way the extra
// panel's imports read it. Neither may crash, hang or allocate without bound;
// either may refuse. What is read must write and read back the same.
#include "images/PngImage.h"
#include "terrain/ImageResampler.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace irr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	std::string error;
	PngImage grey;
	if (PngImage::readMemory(data, size, PngImage::Form::Grey16, grey, error))
	{
		for (u32 z = 0; z < 3; ++z)
			for (u32 x = 0; x < 3; ++x)
				if (!(ImageResampler::grey(grey, x, z, 3, 3) <= 1.))
					std::abort();
	}
	PngImage colour;
	if (PngImage::readMemory(data, size, PngImage::Form::Rgba8, colour, error))
	{
		std::vector<u8> small(4 * 5 * 4);
		ImageResampler::rgba(colour, 5, 4, small.data());
		std::vector<u8> bytes;
		PngImage back;
		if (!colour.encode(bytes, error)
			|| !PngImage::readMemory(bytes.data(), bytes.size(), PngImage::Form::Rgba8, back, error)
			|| back.rgba != colour.rgba)
			std::abort();
	}
	return 0;
}
