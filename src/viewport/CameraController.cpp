#include "viewport/CameraController.h"

#include "base/KeyState.h"
#include "base/MouseState.h"
#include "viewport/Indicator.h"

#include <cmath>

using namespace irr;
using core::vector3df;

const f32 CameraController::FlySpeed = 0.05f;
const f32 CameraController::MinViewWidth = 8.f;
const f32 CameraController::StartViewWidth = 250.f;
const f32 CameraController::IndicatorViewWidth = 250.f;
const f32 CameraController::FrameFill = 0.9f;
const f32 CameraController::NotchShare = 0.15f;
const f32 CameraController::MaxViewWidth = 1e6f;

namespace
{
//! Rotates v by `degrees` about the unit axis k, counter-clockwise when k points at the viewer.
vector3df rotated(const vector3df& v, const vector3df& k, f32 degrees)
{
	const f64 a = degrees * core::DEGTORAD64;
	const f32 c = static_cast<f32>(std::cos(a));
	const f32 s = static_cast<f32>(std::sin(a));
	// Rodrigues' formula, which holds only for a k of unit length. Turning (1, 0, 0) by 90 degrees
	// about (0, 1, 0) gives (0, 0, -1).
	return v * c + k.crossProduct(v) * s + k * (k.dotProduct(v) * (1.f - c));
}

//! How far of a tilt by `degrees` may go: all of it, unless it would take the camera
//! below the horizontal through its target (the view would come up under the
//! terrain); then up to the horizontal. Already below, it may only go up. A long
//! drag in one frame is followed in steps, so that it can't jump across.
f32 tiltAllowed(const vector3df& d, const vector3df& axis, f32 degrees)
{
	// Multiplying by sign lets one loop serve both directions: for -25 degrees it goes through -10
	// and -20 to -25. Zero degrees skips the loop.
	const f32 sign = degrees < 0.f ? -1.f : 1.f;
	const f32 stepSize = 10.f;
	for (f32 done = 0.f; done * sign < degrees * sign;)
	{
		const f32 next = sign * core::min_(done * sign + stepSize, degrees * sign);
		const f32 from = rotated(d, axis, done).Y, to = rotated(d, axis, next).Y;
		if (to < 0.f && to < from)
		{
			if (from < 0.f)
				return done;
			// Bisection keeps fine at or above the horizontal and below under it. Thirty halvings
			// shrink a step of 10 degrees to about 1e-8, and returning fine keeps the camera on
			// the upper side.
			f32 fine = done, below = next;
			for (int i = 0; i < 30; ++i)
			{
				const f32 mid = 0.5f * (fine + below);
				(rotated(d, axis, mid).Y >= 0.f ? fine : below) = mid;
			}
			return fine;
		}
		done = next;
	}
	return degrees;
}
} // namespace

CameraController::CameraController(scene::ICameraSceneNode* camera, MouseState* mouse,
	KeyState* keys, const io::path& indicatorModel)
	: camera(camera), mouse(mouse), keys(keys)
{
	setProjection();
	indicator = new Indicator(camera->getSceneManager(), indicatorModel, camera->getPosition(),
		camera->getTarget(), camera->getUpVector(), IndicatorViewWidth,
		IndicatorViewWidth * viewHeight() / viewWidth, camera->getNearValue(), camera->getFarValue());
	// This has to wait until the indicator exists, because it also gives the indicator its first
	// view.
	reset(0.f, 0.f);
	collision = camera->getSceneManager()->getSceneCollisionManager();
}

CameraController::~CameraController()
{
	delete indicator;
}

void CameraController::destroyIndicator()
{
	// Clearing the pointer lets mirror and setProjection skip the indicator from here on, and
	// makes the destructor's delete do nothing.
	delete indicator;
	indicator = nullptr;
}

f32 CameraController::viewHeight() const
{
	const core::dimension2du screen = camera->getSceneManager()->getVideoDriver()->getScreenSize();
	// a window of no width (a device without a screen) keeps the view square
	if (screen.Width == 0)
		return viewWidth;
	return viewWidth * static_cast<f32>(screen.Height) / static_cast<f32>(screen.Width);
}

void CameraController::setProjection()
{
	projectedFor = camera->getSceneManager()->getVideoDriver()->getScreenSize();
	const f32 n = camera->getNearValue();
	const f32 f = camera->getFarValue();
	core::matrix4 projection;
	projection.buildProjectionMatrixOrthoLH(viewWidth, viewHeight(), n, f);
	camera->setProjectionMatrix(projection, true);
	if (indicator)
		indicator->setProjection(IndicatorViewWidth, IndicatorViewWidth * viewHeight() / viewWidth, n, f);
}

void CameraController::reset(f32 sizeX, f32 sizeZ)
{
	centreX = sizeX * 0.5f;
	centreZ = sizeZ * 0.5f;
	camera->setPosition(vector3df(centreX - 15.f, 80.f, centreZ));
	camera->setTarget(vector3df(centreX - 15.f, 0.f, centreZ));
	camera->setUpVector(vector3df(0, 0, 1));
	// the first indicator view is tilted a little, until the camera first moves
	if (indicator)
		indicator->setCamera(vector3df(centreX, 80.f, centreZ + 20.f), vector3df(centreX, 0.f, centreZ),
			vector3df(0, 0, 1));
}

void CameraController::startOn(scene::ISceneNode* terrain)
{
	// The node isn't owned, yet later calls of restore follow this pointer, so it has to be
	// replaced or set to null before the terrain is destroyed.
	home = terrain;
	restore();
}

void CameraController::restore()
{
	viewWidth = StartViewWidth;
	setProjection();
	// The centre holds half the terrain's size, hence the doubling. This turns the view straight
	// down, a direction that frame then keeps, so it has to come first.
	reset(2.f * centreX, 2.f * centreZ);
	if (home)
		frame(home->getTransformedBoundingBox());
}

core::recti CameraController::getViewArea() const
{
	const core::dimension2du screen = camera->getSceneManager()->getVideoDriver()->getScreenSize();
	const core::recti window(0, 0, static_cast<s32>(screen.Width), static_cast<s32>(screen.Height));
	if (viewArea.getWidth() <= 0 || viewArea.getHeight() <= 0)
		return window;
	core::recti area = viewArea;
	// An area reaching past the window is trimmed, and one wholly outside it counts as none given.
	area.clipAgainst(window);
	return area.getWidth() > 0 && area.getHeight() > 0 ? area : window;
}

f32 CameraController::unitsPerPixel() const
{
	const core::dimension2du screen = camera->getSceneManager()->getVideoDriver()->getScreenSize();
	return screen.Width ? viewWidth / static_cast<f32>(screen.Width) : 1.f;
}

vector3df CameraController::screenRight() const
{
	const vector3df dir = (camera->getTarget() - camera->getPosition()).normalize();
	return vector3df(camera->getUpVector()).crossProduct(dir).normalize();
}

vector3df CameraController::screenUp() const
{
	const vector3df dir = (camera->getTarget() - camera->getPosition()).normalize();
	return dir.crossProduct(screenRight()).normalize();
}

void CameraController::frame(const core::aabbox3df& box)
{
	const vector3df dir = (camera->getTarget() - camera->getPosition()).normalize();
	const vector3df right = screenRight(), up = screenUp();
	const vector3df centre = box.getCenter();
	vector3df corners[8];
	box.getEdges(corners);
	f32 halfWidth = 0.f, halfHeight = 0.f, halfDepth = 0.f;
	for (const vector3df& c : corners)
	{
		halfWidth = core::max_(halfWidth, std::fabs((c - centre).dotProduct(right)));
		halfHeight = core::max_(halfHeight, std::fabs((c - centre).dotProduct(up)));
		halfDepth = core::max_(halfDepth, std::fabs((c - centre).dotProduct(dir)));
	}
	const core::recti area = getViewArea();
	const core::dimension2du screen = camera->getSceneManager()->getVideoDriver()->getScreenSize();
	// The direction that needs more units per pixel decides, so the box fits both ways. A box of
	// 180 by 80 units in an area of 500 by 500 pixels needs 180 / 450 = 0.4 against 0.18; a window
	// 1000 pixels wide then shows 400 units.
	const f32 perPixel = core::max_(2.f * halfWidth / (static_cast<f32>(area.getWidth()) * FrameFill),
		2.f * halfHeight / (static_cast<f32>(area.getHeight()) * FrameFill));
	viewWidth = core::max_(perPixel * static_cast<f32>(screen.Width), MinViewWidth);
	setProjection();

	// the box's centre goes to the area's centre, which lies off the window's
	const f32 k = unitsPerPixel();
	const core::position2di areaCentre = area.getCenter();
	const f32 dx = static_cast<f32>(areaCentre.X) - 0.5f * static_cast<f32>(screen.Width);
	const f32 dy = static_cast<f32>(areaCentre.Y) - 0.5f * static_cast<f32>(screen.Height);
	// The target appears at the window's centre, so it moves opposite to the area's offset; dy
	// counts downward on the screen, hence the plus.
	const vector3df T = centre - right * (dx * k) + up * (dy * k);
	// in front of everything in the box, so that the near plane cuts nothing off
	const f32 distance = core::max_((camera->getPosition() - camera->getTarget()).getLength(), halfDepth + 20.f);
	camera->setTarget(T);
	camera->setPosition(T - dir * distance);
	mirror(camera->getUpVector());
}

// The up vector is a parameter because orbit and tilt call this before they give the camera the
// new one. Position and target are read back from the camera, so they must be set already.
void CameraController::mirror(const vector3df& up)
{
	if (indicator)
		indicator->setCamera(camera->getPosition(), camera->getTarget(), up);
}

void CameraController::animate(f32 elapsedMs)
{
	// a resized window would otherwise show the view stretched until the next zoom
	if (camera->getSceneManager()->getVideoDriver()->getScreenSize() != projectedFor)
		setProjection();
	handleMouse(elapsedMs);
	handleKeys(elapsedMs);
}

void CameraController::handleMouse(f32 elapsedMs)
{
	(void)elapsedMs;
	// Shift counts only at the moment of the press: letting go of it mid-drag keeps the pan, and
	// pressing it during an orbit doesn't start one.
	if (MouseState::take(mouse->middlePressed))
		panning = keys->keyShift;
	if (MouseState::take(mouse->middleReleased))
		panning = false;
	if (panning)
	{
		pan();
		return;
	}

	if (mouse->wheel != 0.f)
	{
		zoom(mouse->wheel);
		mouse->wheel = 0.f;
	}

	const bool orbiting = (mouse->leftHeld && keys->keySpace) || mouse->middleHeld;
	const bool tilting = (mouse->rightHeld && keys->keySpace) || mouse->middleHeld;
	if (orbiting)
		orbit();
	if (tilting)
		tilt();
	if (orbiting || tilting)
	{
		// The start point moves up to the cursor only after both have read it, so the next frame
		// turns by new movement alone.
		mouse->x0 = mouse->x;
		mouse->y0 = mouse->y;
		mouse->wheel = 0.f;
	}
}

void CameraController::zoom(f32 notches)
{
	const f32 before = unitsPerPixel();
	// a share of the width, so that a close look takes as many notches as a far one;
	// a notch back undoes a notch forward
	const f32 scaled = viewWidth * std::pow(1.f - NotchShare, notches);
	viewWidth = core::clamp(scaled, MinViewWidth, MaxViewWidth);
	setProjection();
	// the point under the cursor stays there: the view's centre moves toward it by
	// as much as the cursor's offset shrinks or grows
	const core::dimension2du screen = camera->getSceneManager()->getVideoDriver()->getScreenSize();
	const f32 dx = static_cast<f32>(mouse->x) - 0.5f * static_cast<f32>(screen.Width);
	const f32 dy = static_cast<f32>(mouse->y) - 0.5f * static_cast<f32>(screen.Height);
	const vector3df shift = (screenRight() * dx - screenUp() * dy) * (before - unitsPerPixel());
	camera->setPosition(camera->getPosition() + shift);
	camera->setTarget(camera->getTarget() + shift);
	mirror(camera->getUpVector());
}

void CameraController::orbit()
{
	const f64 a = (mouse->x0 - mouse->x) / 5.0 * core::DEGTORAD64;
	const f32 c = static_cast<f32>(std::cos(a));
	const f32 s = static_cast<f32>(std::sin(a));
	const vector3df T = camera->getTarget();
	const vector3df d = camera->getPosition() - T;
	vector3df P = camera->getPosition();
	P.X = T.X + d.X * c - d.Z * s;
	P.Z = T.Z + d.Z * c + d.X * s;
	const vector3df oldU = camera->getUpVector();
	// The up vector turns by the same angle as the position. Looking straight down, d has no
	// horizontal part, and this alone spins the view.
	vector3df U = oldU;
	U.X = oldU.X * c - oldU.Z * s;
	U.Z = oldU.X * s + oldU.Z * c;
	camera->setPosition(P);
	mirror(U);
	camera->setUpVector(U.normalize());
}

void CameraController::tilt()
{
	const f32 theta = (mouse->y - mouse->y0) / 5.f;
	const vector3df T = camera->getTarget();
	vector3df d = camera->getPosition() - T;
	vector3df axis = vector3df(d).normalize().crossProduct(camera->getUpVector());
	// looking along the up vector leaves no axis to tilt about
	if (axis.getLengthSQ() < 1e-12f)
		return;
	axis.normalize();
	const f32 allowed = tiltAllowed(d, axis, theta);
	d = rotated(d, axis, allowed);
	// Using theta instead of the allowed angle here would tip the up vector over while the camera
	// stood still at the limit.
	const vector3df U = rotated(camera->getUpVector(), axis, allowed);
	camera->setPosition(T + d);
	mirror(U);
	camera->setUpVector(U);
}

void CameraController::pan()
{
	const core::line3df r0 = collision->getRayFromScreenCoordinates(
		core::position2di(mouse->x0, mouse->y0));
	const core::line3df r1 = collision->getRayFromScreenCoordinates(
		core::position2di(mouse->x, mouse->y));
	// The projection is marked as orthogonal, so each pixel's ray starts at its own point and the
	// difference of the starts is the drag in world units. Subtracting it from the camera keeps
	// the scene under the cursor.
	const vector3df delta = r1.start - r0.start;
	camera->setPosition(camera->getPosition() - delta);
	camera->setTarget(camera->getTarget() - delta);
	mirror(camera->getUpVector());
	mouse->x0 = mouse->x;
	mouse->y0 = mouse->y;
	mouse->wheel = 0.f;
}

void CameraController::handleKeys(f32 elapsedMs)
{
	// Shift and Ctrl make the letters shortcuts; a pan keeps the keys off the camera
	if (keys->keyCtrl || keys->keyShift || (panning && mouse->middleHeld))
		return;
	fly(elapsedMs);

	const vector3df up(0, 1, 0);
	// These tests are separate, so with several keys held the last one in this order wins, and
	// restore overrides them all.
	if (keys->keyPad2)
		setView(vector3df(0, 0, -1), up);
	if (keys->keyPad8)
		setView(vector3df(0, 0, 1), up);
	if (keys->keyPad6)
		setView(vector3df(-1, 0, 0), up);
	if (keys->keyPad4)
		setView(vector3df(1, 0, 0), up);
	// Looks straight down like the start view, but with -Z at the top, so the picture is turned by
	// half a circle.
	if (keys->keyPad5)
		setView(vector3df(0, -1, 0), vector3df(0, 0, -1));
	if (keys->keyPad0)
		setView(vector3df(0, 1, 0), vector3df(0, 0, 1));
	if (keys->keyPad1)
		restore();
}

void CameraController::fly(f32 elapsedMs)
{
	// each pair cancels out: W with S, A with D
	const bool vertical = keys->keyW != keys->keyS;
	const bool horizontal = keys->keyA != keys->keyD;
	if (!vertical && !horizontal)
		return;
	const vector3df P = camera->getPosition();
	const vector3df T = camera->getTarget();
	const vector3df u = vector3df(camera->getUpVector()).normalize();
	// This points to the screen's left, which is why A adds it and D subtracts it.
	const vector3df s = (T - P).crossProduct(u).normalize();
	vector3df move(0, 0, 0);
	if (vertical)
		move += u * (keys->keyS ? -1.f : 1.f) * elapsedMs * FlySpeed;
	if (horizontal)
		move += s * (keys->keyA ? 1.f : -1.f) * elapsedMs * FlySpeed;
	camera->setPosition(P + move);
	camera->setTarget(T + move);
	mirror(u);
}

void CameraController::setView(const vector3df& dir, const vector3df& up)
{
	const vector3df T = camera->getTarget();
	const f32 r = (camera->getPosition() - T).getLength();
	camera->setPosition(T - dir * r);
	camera->setUpVector(up);
	mirror(up);
}

vector3df CameraController::backVector() const
{
	return (camera->getPosition() - camera->getTarget()).normalize();
}

vector3df CameraController::upVector() const
{
	return vector3df(camera->getUpVector()).normalize();
}

vector3df CameraController::sideVector() const
{
	return vector3df(camera->getUpVector()).crossProduct(backVector()).normalize();
}
