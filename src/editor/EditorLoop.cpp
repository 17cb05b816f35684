#include "editor/Editor.h"

#include "editor/RoadPanelRoutes.h"
#include "editor/X11Platform.h"
#include "viewport/Indicator.h"
#include "viewport/Viewport.h"
#include "gui/MessageWindow.h"
#include "gui/NewTrackDialog.h"
#include "gui/ToolBar.h"

using namespace irr;

bool Editor::run()
{
	u32 last = device->getTimer()->getTime();
	while (device->run())
	{
		dropRetired();
		if (X11Platform::windowGone())
		{
			// the window was destroyed from outside: nothing can be drawn any more
			device->closeDevice();
			continue;
		}
		if (!device->isWindowActive())
		{
			if (ownFocus)
			{
				const video::SExposedVideoData& x11 = driver->getExposedVideoData();
				X11Platform::takeFocus(x11.OpenGLLinux.X11Display, x11.OpenGLLinux.X11Window);
			}
			device->yield();
			continue;
		}
		const u32 now = device->getTimer()->getTime();
		animate(now - last);
		render();
		const core::dimension2du size = driver->getScreenSize();
		if (size != screenSize)
		{
			screenSize = size;
			propagateResize();
		}
		last = now;
	}
	dropRetired();
	tearDown();
	return true;
}

void Editor::retire(gui::IGUIElement* element)
{
	dropRetired();
	element->grab();
	element->remove();
	retired = element;
}

void Editor::dropRetired()
{
	if (retired)
		retired->drop();
	retired = nullptr;
}

void Editor::animate(u32 elapsedMs)
{
	// while a message waits for an answer the 3D view stands still; drawing goes on
	if (!started || !viewport || (messageWindow && messageWindow->isVisible()))
		return;
	viewport->animate(elapsedMs);
}

void Editor::propagateResize()
{
	if (toolBar)
		toolBar->reallocate(screenSize.Width);
	if (indicator)
		indicator->resize();
	if (newTrackDialog)
		newTrackDialog->reallocate(screenSize.Width, screenSize.Height);
}

void Editor::render()
{
	driver->beginScene(true, true, video::SColor(255, 120, 80, 170));
	// ends by clearing the window to the background grey the user sees
	if (indicator)
		indicator->renderToTexture();
	sceneManager->drawAll();
	if (viewport)
		viewport->drawOverlay();
	gui->drawAll();
	if (viewport && indicator)
		viewport->drawIndicator();
	driver->endScene();
}

void Editor::tearDown()
{
	if (!configDir.empty())
		writeConfig();
	mapsDir = "";
	musicDir = "";
	if (viewport)
		viewport->getCamera().destroyIndicator();
	indicator = nullptr;
	delete roadRoutes;
	roadRoutes = nullptr;
	destroyViewport();
	viewport = nullptr;
	device->drop();
	device = nullptr;
	driver = nullptr;
	sceneManager = nullptr;
	gui = nullptr;
}
