#ifndef VTE_TOOLS_NOISE_H
#define VTE_TOOLS_NOISE_H

//! Noise that repeats: every function here with a `period` wraps at whole
//! multiples of it, so a texture sampled over one period tiles without a seam.
namespace noise
{

//! Gradient noise in [-1, 1] at (x, y), repeating every `period` units (an integer).
float perlin(float x, float y, int period, unsigned seed);
//! The same with a different period along each axis, for stretched patterns.
float perlin(float x, float y, int periodX, int periodY, unsigned seed);

//! Sum of `octaves` layers of gradient noise, each twice the frequency and
//! `gain` times the amplitude of the last; roughly in [-1, 1].
float fbm(float u, float v, int period, int octaves, unsigned seed, float gain = 0.5f);

//! Ridged noise: sharp crests, for rock and cracks; in [0, 1].
float ridged(float u, float v, int period, int octaves, unsigned seed);

//! Distances to the nearest and second-nearest of jittered cell points over a
//! `cells` x `cells` repeating grid; `id` is a number unique to the nearest cell.
struct Cells
{
	float nearest, second;
	unsigned id;
	float cx, cy; //!< the nearest point, in cell units
};
Cells worley(float u, float v, int cells, unsigned seed, float jitter = 1.f);

//! 3D gradient noise without repetition, for the sky dome.
float perlin3(float x, float y, float z, unsigned seed);
float fbm3(float x, float y, float z, int octaves, unsigned seed);

//! A hash in [0, 1) from integers.
float hash(unsigned a, unsigned b = 0, unsigned c = 0);

} // namespace noise

#endif
