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

namespace
{
//! Rotates v by `degrees` about the unit axis k, counter-clockwise when k points at the viewer.
vector3df rotated(const vector3df& v, const vector3df& k, f32 degrees)
{
	const f64 a = degrees * core::DEGTORAD64;
	const f32 c = static_cast<f32>(std::cos(a));
	const f32 s = static_cast<f32>(std::sin(a));
	return v * c + k.crossProduct(v) * s + k * (k.dotProduct(v) * (1.f - c));
}
} // namespace

CameraController::CameraController(scene::ICameraSceneNode* camera, MouseState* mouse,
	KeyState* keys, const io::path& indicatorModel)
	: camera(camera), mouse(mouse), keys(keys)
{
	setProjection();
	indicator = new Indicator(camera->getSceneManager(), indicatorModel, camera->getPosition(),
		camera->getTarget(), camera->getUpVector(), viewWidth, viewHeight(), camera->getNearValue(),
		camera->getFarValue());
	reset(0.f, 0.f);
	collision = camera->getSceneManager()->getSceneCollisionManager();
}

CameraController::~CameraController()
{
	delete indicator;
}

void CameraController::destroyIndicator()
{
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
		indicator->setProjection(viewWidth, viewHeight(), n, f);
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

void CameraController::restore()
{
	viewWidth = StartViewWidth;
	setProjection();
	reset(2.f * centreX, 2.f * centreZ);
}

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
		viewWidth = core::max_(viewWidth - mouse->wheel * 10.f, MinViewWidth);
		setProjection();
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
		mouse->x0 = mouse->x;
		mouse->y0 = mouse->y;
		mouse->wheel = 0.f;
	}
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
	d = rotated(d, axis, theta);
	const vector3df U = rotated(camera->getUpVector(), axis, theta);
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
	if (keys->keyPad2)
		setView(vector3df(0, 0, -1), up);
	if (keys->keyPad8)
		setView(vector3df(0, 0, 1), up);
	if (keys->keyPad6)
		setView(vector3df(-1, 0, 0), up);
	if (keys->keyPad4)
		setView(vector3df(1, 0, 0), up);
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
