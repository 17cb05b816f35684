#ifndef VTE_TOOLS_ICONS_H
#define VTE_TOOLS_ICONS_H

#include "Canvas.h"

#include <string>
#include <vector>

//! One icon of the editor: its file name (without ".png") and how it is drawn
//! on a transparent 40 x 40 canvas.
struct IconRecipe
{
	std::string name;
	void (*paint)(draw::Canvas& canvas);
};

std::vector<IconRecipe> toolBarIcons();
std::vector<IconRecipe> panelIcons();
std::vector<IconRecipe> crossSectionIcons();

//! Shared parts of several icons.
namespace part
{
extern const Rgba blue, green, red, yellow, orange, grey, white, brown, purple, teal, dark;
//! A round badge with a plus or a minus in the lower right corner.
void plusBadge(draw::Canvas& c, float cx, float cy, const Rgba& colour);
void minusBadge(draw::Canvas& c, float cx, float cy, const Rgba& colour);
void checkMark(draw::Canvas& c, float x, float y, float size, const Rgba& colour);
void crossMark(draw::Canvas& c, float cx, float cy, float size, const Rgba& colour);
//! The drive line: a smooth curve with control points, as in spline-related icons.
void curve(draw::Canvas& c, const std::vector<draw::Point>& points, const Rgba& colour);
} // namespace part

#endif
