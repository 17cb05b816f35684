#include "Sky.h"

#include "Noise.h"
#include "SkyBox.h"

#include <algorithm>
#include <cmath>

namespace
{

float smooth(float a, float b, float x)
{
	const float t = std::clamp((x - a) / (b - a), 0.f, 1.f);
	return t * t * (3 - 2 * t);
}

// the sun stands between the front and the right face, well above the horizon
const float SunDirection[3] = {-0.55f, 0.52f, -0.65f};

} // namespace

Rgba summerSky(float x, float y, float z)
{
	const float n = std::sqrt(x * x + y * y + z * z);
	x /= n;
	y /= n;
	z /= n;
	const Rgba zenith = Rgba::hex(0x2f6fce), horizon = Rgba::hex(0xbcd8f0);
	const Rgba land = Rgba::hex(0x6f7f63);
	Rgba c = mix(horizon, zenith, std::pow(std::max(y, 0.f), 0.55f));
	if (y < 0)
		c = mix(horizon, land, smooth(0.f, 0.08f, -y));

	const float sn = std::sqrt(SunDirection[0] * SunDirection[0] + SunDirection[1] * SunDirection[1]
		+ SunDirection[2] * SunDirection[2]);
	const float toSun = (x * SunDirection[0] + y * SunDirection[1] + z * SunDirection[2]) / sn;
	const float glow = std::pow(std::max(toSun, 0.f), 12.f) * 0.35f;
	c = mix(c, Rgba::hex(0xfff3d6), glow);

	if (y > 0.015f)
	{
		// clouds on a flat layer overhead, thinning out towards the horizon
		const float px = x / y * 0.9f, pz = z / y * 0.9f;
		const float f = noise::fbm3(px, pz, 0.5f, 6, 7);
		const float cover = smooth(-0.06f, 0.3f, f) * smooth(0.015f, 0.25f, y);
		const float shade = 0.78f + 0.22f * smooth(-0.2f, 0.4f, noise::fbm3(px + 0.05f, pz + 0.05f, 0.5f, 4, 7) - f + 0.2f);
		c = mix(c, Rgba(shade, shade, shade * 1.02f), cover * 0.92f);
	}
	// distant hills all round the horizon; their outline follows the compass direction
	const float az = std::atan2(x, z);
	const float ridge = 0.01f + 0.09f * std::max(0.f, 0.5f + noise::fbm3(std::cos(az) * 2.5f,
		std::sin(az) * 2.5f, 3.f, 5, 21));
	if (y < ridge)
	{
		const float far = smooth(-0.05f, ridge, y);
		const Rgba hill = mix(Rgba::hex(0x5f7a55), Rgba::hex(0x9fb4b0), 0.55f * far);
		c = mix(c, hill, smooth(ridge, ridge - 0.004f, y));
	}
	const float disc = smooth(0.9993f, 0.9997f, toSun);
	c = mix(c, Rgba::hex(0xfffdf2), disc);
	return Rgba(std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f), 1);
}

Picture skyFace(int index, int size)
{
	const SkyFace& face = skyFaces[index];
	Picture picture(size, size);
	for (int j = 0; j < size; ++j)
		for (int i = 0; i < size; ++i)
		{
			// the edge pixels sit on the cube's edges, so neighbouring faces repeat them
			const float u = i / float(size - 1), v = j / float(size - 1);
			float d[3];
			for (int k = 0; k < 3; ++k)
				d[k] = face.origin[k] + u * face.du[k] + v * face.dv[k];
			picture.at(i, j) = summerSky(d[0], d[1], d[2]);
		}
	return picture;
}
