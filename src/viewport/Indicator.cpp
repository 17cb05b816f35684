/*
 * Renders the scene a second time from a camera shifted by `Offset`, with the model as that
 * camera's child, and copies the middle of the picture to the window. `setCamera` and
 * `setProjection` keep this camera in step with the editing one. In a frame, `renderToTexture`
 * comes first, because it clears the window, and `draw` comes last, over the finished scene.
 * `makeTexture` records the size from which both rectangles are computed.
 */
#include "viewport/Indicator.h"

#include <cstdio>

using namespace irr;

const core::vector3df Indicator::Offset(3333.f, 0.f, 0.f);

namespace
{
const video::SColor Transparent(0, 0, 0, 0);
const video::SColor Background(255, 130, 130, 130);
} // namespace

Indicator::Indicator(scene::ISceneManager* sceneManager, const io::path& modelPath,
	const core::vector3df& P, const core::vector3df& T, const core::vector3df& U, f32 W, f32 H, f32 n,
	f32 f)
	: driver(sceneManager->getVideoDriver()), sceneManager(sceneManager)
{
	// The last argument makes this the active camera, and it stays so until another is set.
	camera = sceneManager->addCameraSceneNode(nullptr, core::vector3df(0, 0, 0),
		core::vector3df(0, 0, 100), -1, true);
	setCamera(P, T, U);
	setProjection(W, H, n, f);

	scene::IAnimatedMesh* mesh = sceneManager->getMesh(modelPath);
	if (mesh)
		model = sceneManager->addAnimatedMeshSceneNode(mesh, camera, -1);
	else
		std::fprintf(stderr, "Couldn't load the orientation model %s :(\n", modelPath.c_str());

	makeTexture();
}

void Indicator::setCamera(const core::vector3df& P, const core::vector3df& T, const core::vector3df& U)
{
	// only the target is set, never the rotation, so the model at the camera keeps
	// the world's orientation and shows the axes as the editing camera sees them
	camera->setPosition(P + Offset);
	camera->setTarget(T + Offset);
	camera->setUpVector(U);
}

void Indicator::setProjection(f32 W, f32 H, f32 n, f32 f)
{
	core::matrix4 projection;
	projection.buildProjectionMatrixOrthoLH(W, H, n, f);
	// The flag tells the engine that the matrix is orthographic.
	camera->setProjectionMatrix(projection, true);
}

void Indicator::makeTexture()
{
	const core::dimension2du size = driver->getScreenSize();
	width = size.Width;
	height = size.Height;
	texture = driver->addRenderTargetTexture(size, "RTT1", video::ECF_A8R8G8B8);
}

void Indicator::resize()
{
	if (texture)
		driver->removeTexture(texture);
	// The driver keeps a texture until it is removed, so without the removal every resize would
	// leave one behind.
	texture = nullptr;
	makeTexture();
}

void Indicator::renderToTexture()
{
	if (texture && driver->setRenderTarget(texture, true, true, Transparent))
	{
		// The previous camera is put back, or the main scene would be drawn from here.
		scene::ICameraSceneNode* active = sceneManager->getActiveCamera();
		sceneManager->setActiveCamera(camera);
		sceneManager->drawAll();
		sceneManager->setActiveCamera(active);
	}
	driver->setRenderTarget(nullptr, true, true, Background);
}

void Indicator::clearScreen()
{
	driver->setRenderTarget(nullptr, true, true, Background);
}

core::recti Indicator::cornerRect() const
{
	// Halving before doubling keeps the side equal to `sourceRect`'s, so the copy isn't scaled:
	// width 1285 gives 2 * 128 = 256, not 257.
	const s32 side = 2 * static_cast<s32>(width / 10);
	const s32 h = static_cast<s32>(height);
	return core::recti(0, h - side, side, h);
}

core::recti Indicator::sourceRect() const
{
	const s32 c = static_cast<s32>(width / 10);
	const s32 cx = static_cast<s32>(width / 2);
	const s32 cy = static_cast<s32>(height / 2);
	return core::recti(cx - c, cy - c, cx + c, cy + c);
}

void Indicator::draw()
{
	if (!texture)
		return;
	// what was not drawn into the texture stays transparent, so only the model shows
	driver->draw2DImage(texture, cornerRect().UpperLeftCorner, sourceRect(), nullptr,
		video::SColor(255, 255, 255, 255), true);
}
