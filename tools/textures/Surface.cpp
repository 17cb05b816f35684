#include "Surface.h"

#include <algorithm>
#include <cmath>

namespace shade
{

float clamp01(float x)
{
	return std::clamp(x, 0.f, 1.f);
}

float smooth(float edge0, float edge1, float x)
{
	const float t = clamp01((x - edge0) / (edge1 - edge0));
	return t * t * (3 - 2 * t);
}

Rgba scaled(const Rgba& c, float k)
{
	return Rgba(clamp01(c.r * k), clamp01(c.g * k), clamp01(c.b * k), c.a);
}

} // namespace shade

Picture paint(const TextureRecipe& recipe)
{
	const int n = recipe.size;
	std::vector<Surface> grid(std::size_t(n) * n);
	for (int y = 0; y < n; ++y)
		for (int x = 0; x < n; ++x)
			grid[std::size_t(y) * n + x] = recipe.material((x + 0.5f) / n, (y + 0.5f) / n);
	auto height = [&](int x, int y) { return grid[std::size_t((y + n) % n) * n + (x + n) % n].height; };

	Picture picture(n, n);
	for (int y = 0; y < n; ++y)
		for (int x = 0; x < n; ++x)
		{
			// lit from the upper left by the slope across one pixel on each side;
			// the neighbours wrap around, as the tile does
			const float dx = height(x + 1, y) - height(x - 1, y);
			const float dy = height(x, y + 1) - height(x, y - 1);
			const float k = 1 - recipe.relief * n / 256.f * (dx + dy);
			picture.at(x, y) = shade::scaled(grid[std::size_t(y) * n + x].colour,
				std::clamp(k, 0.45f, 1.6f)).withAlpha(1);
		}
	return picture;
}
