#ifndef VTE_TOOLS_SURFACE_H
#define VTE_TOOLS_SURFACE_H

#include "Picture.h"

#include <functional>
#include <string>
#include <vector>

//! A material at one point of a tile: its colour and its height for the relief.
struct Surface
{
	Rgba colour;
	float height;
};

//! A material over the unit square; (u, v) and (u + 1, v) or (u, v + 1) must agree,
//! which every builder below guarantees, so that the texture tiles.
using Material = std::function<Surface(float u, float v)>;

struct TextureRecipe
{
	std::string file;
	int size;
	Material material;
	float relief; //!< how strongly the height shades the colour
};

//! Paints a recipe: its colour lit from the upper left by the slope of its height.
Picture paint(const TextureRecipe& recipe);

std::vector<TextureRecipe> groundTextures();
std::vector<TextureRecipe> builtTextures();

namespace shade
{
float clamp01(float x);
float smooth(float edge0, float edge1, float x);
Rgba scaled(const Rgba& c, float k);
} // namespace shade

#endif
