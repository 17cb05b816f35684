#ifndef VTE_TESTS_FUZZ_TRACKFUZZINPUT_H
#define VTE_TESTS_FUZZ_TRACKFUZZINPUT_H

#include <cstddef>
#include <cstdint>
#include <string>

//! The track fuzzer's inputs are track files without their splat data: 4 MiB of
//! pixels the loader never interprets. Where a file's splat data would begin, the
//! harness puts 4 MiB back in, so the fuzzer spends its time on the checked fields.
namespace TrackFuzzInput
{
const std::size_t SplatBytes = 1024 * 1024 * 4;

//! Where the splat data would begin, or 0 when the input ends before it.
inline std::size_t splatOffset(const std::uint8_t* data, std::size_t size)
{
	std::size_t at = 8;
	for (int s = 0; s < 4; ++s)
	{
		if (at >= size)
			return 0;
		at += 1 + data[at] * (s < 2 ? 2u : 1u);
	}
	if (at + 16 > size)
		return 0;
	auto u32At = [&](std::size_t i) {
		return std::uint32_t(data[i]) | std::uint32_t(data[i + 1]) << 8 | std::uint32_t(data[i + 2]) << 16
			| std::uint32_t(data[i + 3]) << 24;
	};
	const std::uint32_t nx = u32At(at + 8), nz = u32At(at + 12);
	if (nx > 400 || nz > 400)
		return 0;
	at += 16 + 4u * nx * nz + 8;
	return at <= size ? at : 0;
}

//! The track file an input stands for.
inline std::string expand(const std::uint8_t* data, std::size_t size)
{
	std::string bytes(reinterpret_cast<const char*>(data), size);
	if (const std::size_t at = splatOffset(data, size))
		bytes.insert(at, SplatBytes, '\x7f');
	return bytes;
}
} // namespace TrackFuzzInput

#endif
