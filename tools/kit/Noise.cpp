/*
 * Computes tiling gradient, ridged and cell noise, and 3D noise that does not repeat. Random
 * values come from hashing integer lattice coordinates with a seed, so equal arguments give equal
 * results whatever was called before. Tiling comes from wrapping those coordinates before they are
 * hashed. The layered functions sum octaves and divide by the total amplitude, so they need at
 * least one octave.
 */
#include "Noise.h"

#include <cmath>

namespace noise
{

namespace
{

unsigned mixBits(unsigned x)
{
	x ^= x >> 16;
	x *= 0x7feb352dU;
	x ^= x >> 15;
	x *= 0x846ca68bU;
	x ^= x >> 16;
	return x;
}

unsigned hashBits(unsigned a, unsigned b, unsigned c)
{
	return mixBits(a * 0x9E3779B1U ^ mixBits(b * 0x85EBCA77U ^ mixBits(c + 0x27d4eb2fU)));
}

int wrap(int i, int period)
{
	// The remainder keeps the sign of i, so negatives are shifted up: wrap(-1, 4) is 3. The period
	// must be positive.
	const int m = i % period;
	return m < 0 ? m + period : m;
}

// Its slope and curvature are 0 at both 0 and 1, which hides the lattice lines.
float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

float lerp(float a, float b, float t) { return a + (b - a) * t; }

float grad2(int ix, int iy, unsigned seed, float dx, float dy)
{
	const float angle = hash(unsigned(ix), unsigned(iy), seed) * 6.2831853f;
	return std::cos(angle) * dx + std::sin(angle) * dy;
}

float grad3(int ix, int iy, int iz, unsigned seed, float dx, float dy, float dz)
{
	static const float g[12][3] = {{1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 0, 1},
		{-1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}};
	const float* v = g[hashBits(unsigned(ix), unsigned(iy), unsigned(iz) ^ seed) % 12];
	return v[0] * dx + v[1] * dy + v[2] * dz;
}

} // namespace

float hash(unsigned a, unsigned b, unsigned c)
{
	// Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
	return (hashBits(a, b, c) >> 8) * (1.f / 16777216.f);
}

float perlin(float x, float y, int period, unsigned seed)
{
	return perlin(x, y, period, period, seed);
}

float perlin(float x, float y, int periodX, int periodY, unsigned seed)
{
	const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
	const float fx = x - x0, fy = y - y0;
	// Only the hashed corners wrap; the offsets fx and fy do not. At x = 3.5 with period 4 the
	// corners are 3 and 0.
	const int ax = wrap(x0, periodX), bx = wrap(x0 + 1, periodX);
	const int ay = wrap(y0, periodY), by = wrap(y0 + 1, periodY);
	const float n00 = grad2(ax, ay, seed, fx, fy);
	const float n10 = grad2(bx, ay, seed, fx - 1, fy);
	const float n01 = grad2(ax, by, seed, fx, fy - 1);
	const float n11 = grad2(bx, by, seed, fx - 1, fy - 1);
	const float u = fade(fx), v = fade(fy);
	// With unit gradients the blend peaks near 0.707, so the square root of 2 stretches it to
	// about 1.
	return 1.41421f * lerp(lerp(n00, n10, u), lerp(n01, n11, u), v);
}

float fbm(float u, float v, int period, int octaves, unsigned seed, float gain)
{
	float sum = 0, amplitude = 1, norm = 0;
	for (int o = 0; o < octaves; ++o)
	{
		// Frequency and period double together, so each octave still tiles over u from 0 to 1. The
		// shifted seed keeps the layers from lining up.
		sum += amplitude * perlin(u * period, v * period, period, seed + 101u * o);
		norm += amplitude;
		amplitude *= gain;
		period *= 2;
	}
	return sum / norm;
}

float ridged(float u, float v, int period, int octaves, unsigned seed)
{
	float sum = 0, amplitude = 1, norm = 0;
	for (int o = 0; o < octaves; ++o)
	{
		// Crests lie where the noise crosses 0; squaring narrows them.
		const float n = 1 - std::fabs(perlin(u * period, v * period, period, seed + 131u * o));
		sum += amplitude * n * n;
		norm += amplitude;
		amplitude *= 0.5f;
		period *= 2;
	}
	return sum / norm;
}

Cells worley(float u, float v, int cells, unsigned seed, float jitter)
{
	const float x = u * cells, y = v * cells;
	const int cx = int(std::floor(x)), cy = int(std::floor(y));
	Cells r{1e9f, 1e9f, 0, 0, 0};
	for (int j = -1; j <= 1; ++j)
		for (int i = -1; i <= 1; ++i)
		{
			const int gx = cx + i, gy = cy + j;
			// The hash uses the wrapped cell but the position the unwrapped one, so points repeat
			// across the seam while distances stay continuous.
			const unsigned wx = unsigned(wrap(gx, cells)), wy = unsigned(wrap(gy, cells));
			const float px = gx + 0.5f + jitter * (hash(wx, wy, seed) - 0.5f);
			const float py = gy + 0.5f + jitter * (hash(wx, wy, seed + 7) - 0.5f);
			const float d = std::hypot(px - x, py - y);
			if (d < r.nearest)
			{
				// The former nearest point becomes the second.
				r.second = r.nearest;
				r.nearest = d;
				r.id = hashBits(wx, wy, seed + 13);
				r.cx = px;
				r.cy = py;
			}
			else if (d < r.second)
				r.second = d;
		}
	return r;
}

float perlin3(float x, float y, float z, unsigned seed)
{
	const int x0 = int(std::floor(x)), y0 = int(std::floor(y)), z0 = int(std::floor(z));
	const float fx = x - x0, fy = y - y0, fz = z - z0;
	// Indexed z, y, x; the corners are not wrapped.
	float n[2][2][2];
	for (int k = 0; k < 2; ++k)
		for (int j = 0; j < 2; ++j)
			for (int i = 0; i < 2; ++i)
				n[k][j][i] = grad3(x0 + i, y0 + j, z0 + k, seed, fx - i, fy - j, fz - k);
	const float u = fade(fx), v = fade(fy), w = fade(fz);
	return lerp(lerp(lerp(n[0][0][0], n[0][0][1], u), lerp(n[0][1][0], n[0][1][1], u), v),
		lerp(lerp(n[1][0][0], n[1][0][1], u), lerp(n[1][1][0], n[1][1][1], u), v), w);
}

float fbm3(float x, float y, float z, int octaves, unsigned seed)
{
	float sum = 0, amplitude = 1, norm = 0, f = 1;
	for (int o = 0; o < octaves; ++o)
	{
		sum += amplitude * perlin3(x * f, y * f, z * f, seed + 17u * o);
		norm += amplitude;
		amplitude *= 0.5f;
		f *= 2;
	}
	return sum / norm;
}

} // namespace noise
