#include "viewport/CursorGround.h"

#include "terrain/Terrain.h"

#include <cmath>
#include <cstdio>

using namespace irr;

bool CursorGround::at(const Terrain& terrain, const core::line3df& ray, core::vector2df& out)
{
	const core::vector3df dir = ray.end - ray.start;
	if (std::fabs(dir.Y) < 1e-6f)
		return false;
	// the ground plane through the terrain's base: straight down it is exact, and a
	// tilted view is close enough to find a place by
	const f32 t = (terrain.getPosition().Y - ray.start.Y) / dir.Y;
	if (!(t >= 0.f) || !std::isfinite(t))
		return false;
	const core::vector3df hit = ray.start + dir * t;
	const core::vector3df local = hit - terrain.getPosition();
	if (local.X < 0.f || local.Z < 0.f || local.X > terrain.getSizeX() || local.Z > terrain.getSizeZ())
		return false;
	out.set(hit.X, hit.Z);
	return true;
}

core::stringw CursorGround::text(const core::vector2df& place)
{
	// rounded as the track check rounds its places
	char line[64];
	std::snprintf(line, sizeof line, "x, z: (%.0f, %.0f)", static_cast<double>(place.X),
		static_cast<double>(place.Y));
	return core::stringw(line);
}

void CursorGround::draw(gui::IGUIFont* font, video::IVideoDriver* driver, const core::recti& area,
	const core::stringw& text)
{
	if (!font || text.empty())
		return;
	const core::dimension2du size = font->getDimension(text.c_str());
	const s32 pad = 4;
	// the top left, clear of the corner view at the bottom left and of the music's
	// name under the tool bar at the right
	const core::recti band(area.UpperLeftCorner.X + pad, area.UpperLeftCorner.Y + pad,
		area.UpperLeftCorner.X + static_cast<s32>(size.Width) + 3 * pad,
		area.UpperLeftCorner.Y + static_cast<s32>(size.Height) + 3 * pad);
	driver->draw2DRectangle(video::SColor(160, 0, 0, 0), band);
	font->draw(text, core::recti(band.UpperLeftCorner.X + pad, band.UpperLeftCorner.Y + pad,
		band.LowerRightCorner.X, band.LowerRightCorner.Y), video::SColor(255, 255, 255, 255));
}
