#include "editor/Editor.h"

#include "editor/X11Platform.h"
#include "gui/MessageWindow.h"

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
	if (!started || (messageWindow && messageWindow->isVisible()))
		return;
	(void)elapsedMs;
}

void Editor::propagateResize()
{
}

void Editor::render()
{
	driver->beginScene(true, true, video::SColor(255, 120, 80, 170));
	sceneManager->drawAll();
	gui->drawAll();
	driver->endScene();
}

void Editor::tearDown()
{
	if (!configDir.empty())
		writeConfig();
	mapsDir = "";
	musicDir = "";
	device->drop();
	device = nullptr;
	driver = nullptr;
	sceneManager = nullptr;
	gui = nullptr;
}
