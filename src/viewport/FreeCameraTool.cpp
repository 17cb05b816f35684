#include "viewport/FreeCameraTool.h"

#include "base/KeyState.h"
#include "base/MouseState.h"
#include "terrain/Sky.h"
#include "terrain/Terrain.h"
#include "viewport/CameraController.h"
#include "viewport/IToolHost.h"

#include <cmath>

using namespace irr;
using core::vector3df;

const f32 FreeCameraTool::StartPitch = 50.f;
const f32 FreeCameraTool::TurnPerPixel = 0.15f;
const f32 FreeCameraTool::FrameMargin = 0.02f;
const f32 FreeCameraTool::FlyPerSecond = 0.5f;

namespace
{
//! Straight up and straight down leave no heading to turn about.
const f32 HighestPitch = 89.f;
const f32 LowestPitch = -80.f;
//! What a notch of the wheel and a pixel of a zoom drag change the distance by.
const f32 NotchFactor = 0.85f;
const f32 ZoomPerPixel = 0.005f;

vector3df heading(f32 degrees)
{
	const f32 a = degrees * core::DEGTORAD;
	return vector3df(std::sin(a), 0.f, std::cos(a));
}

//! The screen's right for a camera looking along the heading with +Y up.
vector3df rightOf(f32 degrees)
{
	// This equals heading(degrees + 90): at heading 0, ahead is +Z and right is +X.
	const f32 a = degrees * core::DEGTORAD;
	return vector3df(std::cos(a), 0.f, -std::sin(a));
}
} // namespace

scene::ICameraSceneNode* FreeCameraTool::camera() const
{
	return host.getMayaCamera();
}

void FreeCameraTool::enter()
{
	if (scene::ICameraSceneNode* free = camera())
	{
		// the tool moves it; an animator of the engine's would fight it
		free->setInputReceiverEnabled(false);
		free->getSceneManager()->setActiveCamera(free);
		if (host.getTerrain())
		{
			start = startOrbit();
			orbit = start;
			place();
		}
	}
	showSky(true);
}

void FreeCameraTool::leave()
{
	scene::ICameraSceneNode* editing = host.getCamera().getCamera();
	editing->getSceneManager()->setActiveCamera(editing);
	showSky(false);
}

void FreeCameraTool::restore()
{
	if (!camera() || !host.getTerrain())
		return;
	orbit = start;
	place();
}

void FreeCameraTool::showSky(bool on)
{
	if (Sky* sky = host.getSky())
		sky->setVisible(on);
}

FreeCameraTool::Orbit FreeCameraTool::startOrbit() const
{
	const CameraController& editing = host.getCamera();
	const scene::ICameraSceneNode* ed = editing.getCamera();
	const vector3df dir = (ed->getTarget() - ed->getPosition()).normalize();
	const vector3df up = editing.screenUp();
	const core::recti area = editing.getViewArea();
	Orbit o;
	// the ground at the middle of the view area
	o.target = groundSeenAt(static_cast<f32>(area.getCenter().X), static_cast<f32>(area.getCenter().Y));

	// behind is where the bottom of the editing view was
	vector3df ahead(up.X, 0.f, up.Z);
	if (ahead.getLength() < 0.1f)
		ahead.set(dir.X, 0.f, dir.Z);
	if (ahead.getLength() < 0.1f)
		ahead.set(0.f, 0.f, 1.f);
	o.heading = std::atan2(ahead.X, ahead.Z) * core::RADTODEG;
	o.pitch = StartPitch;

	fitInView(o, framedGround());
	return o;
}

vector3df FreeCameraTool::groundSeenAt(f32 px, f32 py) const
{
	// the window point followed along the editing view to the ground, kept on the terrain
	const CameraController& editing = host.getCamera();
	const scene::ICameraSceneNode* ed = editing.getCamera();
	const vector3df dir = (ed->getTarget() - ed->getPosition()).normalize();
	const core::dimension2du screen = ed->getSceneManager()->getVideoDriver()->getScreenSize();
	const f32 k = editing.unitsPerPixel();
	vector3df p = ed->getTarget() + editing.screenRight() * ((px - 0.5f * static_cast<f32>(screen.Width)) * k)
		- editing.screenUp() * ((py - 0.5f * static_cast<f32>(screen.Height)) * k);
	if (std::fabs(dir.Y) > 0.05f)
		p += dir * ((groundAt(p.X, p.Z) - p.Y) / dir.Y);
	const Terrain& terrain = *host.getTerrain();
	p.X = core::clamp(p.X, 0.f, terrain.getSizeX());
	p.Z = core::clamp(p.Z, 0.f, terrain.getSizeZ());
	p.Y = groundAt(p.X, p.Z);
	return p;
}

std::vector<vector3df> FreeCameraTool::framedGround() const
{
	// a grid over the editing view area: what the editing view showed of the track
	const core::recti area = host.getCamera().getViewArea();
	const int steps = 8;
	std::vector<vector3df> points;
	for (int j = 0; j <= steps; ++j)
		for (int i = 0; i <= steps; ++i)
			points.push_back(groundSeenAt(area.UpperLeftCorner.X + area.getWidth() * static_cast<f32>(i) / steps,
				area.UpperLeftCorner.Y + area.getHeight() * static_cast<f32>(j) / steps));
	return points;
}

vector3df FreeCameraTool::project(const Orbit& o, const vector3df& point) const
{
	const scene::ICameraSceneNode* free = camera();
	const core::dimension2du screen = free->getSceneManager()->getVideoDriver()->getScreenSize();
	const f32 w = static_cast<f32>(screen.Width), h = static_cast<f32>(screen.Height);
	const f32 tanY = std::tan(0.5f * free->getFOV()), tanX = tanY * w / h;
	const f32 pitch = o.pitch * core::DEGTORAD;
	const vector3df eye = o.target - heading(o.heading) * (std::cos(pitch) * o.distance)
		+ vector3df(0.f, std::sin(pitch) * o.distance, 0.f);
	const vector3df ahead = (o.target - eye).normalize();
	const vector3df side = vector3df(0, 1, 0).crossProduct(ahead).normalize();
	const vector3df upward = ahead.crossProduct(side);
	const vector3df d = point - eye;
	const f32 z = d.dotProduct(ahead);
	const f32 at = core::max_(z, 1e-3f);
	return vector3df(0.5f * w * (1.f + d.dotProduct(side) / (at * tanX)),
		0.5f * h * (1.f - d.dotProduct(upward) / (at * tanY)), z);
}

bool FreeCameraTool::holds(const Orbit& o, const std::vector<vector3df>& points) const
{
	const core::recti area = host.getCamera().getViewArea();
	// what stands at the area's very edge is hard to see: a margin all round
	const f32 margin = FrameMargin * static_cast<f32>(core::min_(area.getWidth(), area.getHeight()));
	for (const vector3df& p : points)
	{
		const vector3df s = project(o, p);
		if (s.Z <= camera()->getNearValue() || s.X < area.UpperLeftCorner.X + margin
			|| s.X > area.LowerRightCorner.X - margin || s.Y < area.UpperLeftCorner.Y + margin
			|| s.Y > area.LowerRightCorner.Y - margin)
			return false;
	}
	return true;
}

void FreeCameraTool::fitInView(Orbit& o, const std::vector<vector3df>& points) const
{
	const core::dimension2du screen = camera()->getSceneManager()->getVideoDriver()->getScreenSize();
	if (!screen.Width || !screen.Height)
		return;
	// the view area's middle lies off the window's: a few rounds of coming as close
	// as the points allow, then moving the target so their picture sits in the middle
	for (int round = 0; round < 4; ++round)
	{
		nearestHolding(o, points);
		centreInArea(o, points);
	}
	nearestHolding(o, points);
}

void FreeCameraTool::nearestHolding(Orbit& o, const std::vector<vector3df>& points) const
{
	f32 near = 1.f, far = 8.f * terrainSize();
	for (int i = 0; i < 40; ++i)
	{
		o.distance = 0.5f * (near + far);
		(holds(o, points) ? far : near) = o.distance;
	}
	o.distance = far;
}

void FreeCameraTool::centreInArea(Orbit& o, const std::vector<vector3df>& points) const
{
	core::rectf shown(1e9f, 1e9f, -1e9f, -1e9f);
	for (const vector3df& p : points)
	{
		const vector3df s = project(o, p);
		shown.addInternalPoint(s.X, s.Y);
	}
	const core::recti area = host.getCamera().getViewArea();
	const f32 h = static_cast<f32>(camera()->getSceneManager()->getVideoDriver()->getScreenSize().Height);
	// pixels at the target's distance, turned into a move over the ground; a step up
	// the screen is a longer one over the ground the flatter the view
	const f32 perPixel = 2.f * o.distance * std::tan(0.5f * camera()->getFOV()) / h;
	const f32 dx = (shown.getCenter().X - static_cast<f32>(area.getCenter().X)) * perPixel;
	const f32 dy = (shown.getCenter().Y - static_cast<f32>(area.getCenter().Y)) * perPixel;
	const f32 climb = core::max_(std::sin(o.pitch * core::DEGTORAD), 0.2f);
	o.target += rightOf(o.heading) * dx - heading(o.heading) * (dy / climb);
	o.target.Y = groundAt(o.target.X, o.target.Z);
}

void FreeCameraTool::frame(u32 elapsedMs)
{
	if (!camera() || !host.getTerrain())
		return;
	drag();
	if (mouse.wheel != 0.f)
	{
		zoom(std::pow(NotchFactor, mouse.wheel));
		mouse.wheel = 0.f;
	}
	// with Ctrl or Shift the letters are shortcuts
	if (!keys.keyCtrl && !keys.keyShift)
	{
		fly(static_cast<f32>(elapsedMs));
		if (keys.keyPad1)
			orbit = start;
	}
	place();
}

void FreeCameraTool::drag()
{
	const bool left = mouse.leftHeld, right = mouse.rightHeld;
	if (!left && !right && !mouse.middleHeld)
		return;
	const f32 dx = static_cast<f32>(mouse.x - mouse.x0);
	const f32 dy = static_cast<f32>(mouse.y - mouse.y0);
	mouse.x0 = mouse.x;
	mouse.y0 = mouse.y;
	if ((left && right) || mouse.middleHeld)
		// up comes closer
		zoom(std::exp(dy * ZoomPerPixel));
	else if (left)
	{
		orbit.heading += dx * TurnPerPixel;
		orbit.pitch = core::clamp(orbit.pitch + dy * TurnPerPixel, LowestPitch, HighestPitch);
	}
	else
	{
		// the ground under the cursor goes with it, at the target's distance
		const core::dimension2du screen = camera()->getSceneManager()->getVideoDriver()->getScreenSize();
		// The height of the view at the target, divided by the window's: at distance 100 with a
		// tangent of 0.5 and 1000 pixels, 0.1 units a pixel.
		const f32 perPixel = screen.Height
			? 2.f * orbit.distance * std::tan(0.5f * camera()->getFOV()) / static_cast<f32>(screen.Height)
			: 1.f;
		orbit.target += (heading(orbit.heading) * dy - rightOf(orbit.heading) * dx) * perPixel;
	}
}

void FreeCameraTool::fly(f32 elapsedMs)
{
	const bool ahead = keys.keyW != keys.keyS;
	const bool aside = keys.keyA != keys.keyD;
	if (!ahead && !aside)
		return;
	// Speed grows with the terrain: at half its size a second, one of 200 units gives 2 units in
	// 20 ms.
	const f32 step = terrainSize() * FlyPerSecond * elapsedMs / 1000.f;
	if (ahead)
		orbit.target += heading(orbit.heading) * (keys.keyS ? -step : step);
	if (aside)
		orbit.target += rightOf(orbit.heading) * (keys.keyA ? -step : step);
}

void FreeCameraTool::zoom(f32 factor)
{
	orbit.distance = core::clamp(orbit.distance * factor, 1.f, 8.f * terrainSize());
}

void FreeCameraTool::place()
{
	const Terrain& terrain = *host.getTerrain();
	// the point looked at stays on the ground of the terrain
	orbit.target.X = core::clamp(orbit.target.X, 0.f, terrain.getSizeX());
	orbit.target.Z = core::clamp(orbit.target.Z, 0.f, terrain.getSizeZ());
	orbit.target.Y = groundAt(orbit.target.X, orbit.target.Z);

	const f32 pitch = orbit.pitch * core::DEGTORAD;
	vector3df P = orbit.target - heading(orbit.heading) * (std::cos(pitch) * orbit.distance);
	P.Y += std::sin(pitch) * orbit.distance;
	const f32 floor = groundAt(P.X, P.Z) + core::max_(0.5f, 0.005f * terrainSize());
	if (P.Y < floor)
		P.Y = floor;
	scene::ICameraSceneNode* free = camera();
	const core::dimension2du screen = free->getSceneManager()->getVideoDriver()->getScreenSize();
	if (screen.Height)
		free->setAspectRatio(static_cast<f32>(screen.Width) / static_cast<f32>(screen.Height));
	free->setPosition(P);
	free->setTarget(orbit.target);
	free->setUpVector(vector3df(0, 1, 0));
	free->updateAbsolutePosition();
}

f32 FreeCameraTool::groundAt(f32 x, f32 z) const
{
	const Terrain& terrain = *host.getTerrain();
	const u32 nx = terrain.getNX(), nz = terrain.getNZ();
	if (nx < 2 || nz < 2)
		return 0.f;
	const f32 cellX = terrain.getSizeX() / static_cast<f32>(nx);
	const f32 cellZ = terrain.getSizeZ() / static_cast<f32>(nz);
	const f32 fx = core::clamp(x / cellX, 0.f, static_cast<f32>(nx - 1));
	const f32 fz = core::clamp(z / cellZ, 0.f, static_cast<f32>(nz - 1));
	const u32 ix = core::min_(static_cast<u32>(fx), nx - 2);
	const u32 iz = core::min_(static_cast<u32>(fz), nz - 2);
	const f32 u = fx - static_cast<f32>(ix), w = fz - static_cast<f32>(iz);
	const f32 h00 = terrain.vertex(ix, iz).Pos.Y, h10 = terrain.vertex(ix + 1, iz).Pos.Y;
	const f32 h01 = terrain.vertex(ix, iz + 1).Pos.Y, h11 = terrain.vertex(ix + 1, iz + 1).Pos.Y;
	return (h00 * (1.f - u) + h10 * u) * (1.f - w) + (h01 * (1.f - u) + h11 * u) * w;
}

f32 FreeCameraTool::terrainSize() const
{
	const Terrain& terrain = *host.getTerrain();
	return core::max_(core::max_(terrain.getSizeX(), terrain.getSizeZ()), 1.f);
}
