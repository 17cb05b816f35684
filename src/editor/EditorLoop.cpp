#include "editor/Editor.h"

#include "editor/RoadPanelRoutes.h"
#include "editor/TerrainPictures.h"
#include "editor/ViewArea.h"
#include "editor/X11Platform.h"
#include "viewport/Indicator.h"
#include "viewport/Viewport.h"
#include "gui/CrossSectionButtons.h"
#include "gui/MessageWindow.h"
#include "gui/NewTrackDialog.h"
#include "gui/TextureSelector.h"
#include "gui/ToolBar.h"
#include "gui/ToolBox.h"
#include "gui/WelcomeScreen.h"
#include "roads/CrossSectionEditor.h"
#include "track/Track.h"

using namespace irr;

bool Editor::run()
{
	u32 last = device->getTimer()->getTime();
	recovery.restartClock(last);
	TrackRecovery::catchStopSignals();
	for (;;)
	{
		// the close button is taken before the engine reads the events: it would end
		// at once, with no chance to say that unsaved work couldn't be kept
		const video::SExposedVideoData& window = driver->getExposedVideoData();
		if (X11Platform::takeCloseRequest(window.OpenGLLinux.X11Display, window.OpenGLLinux.X11Window))
			leave();
		if (!device->run())
			break;
		dropRetired();
		if (TrackRecovery::stopSignalled())
		{
			device->closeDevice();
			continue;
		}
		recovery.tick(device->getTimer()->getTime());
		// a game in its first moments is looked at even while the editor's window is idle
		trial.tick();
		if (X11Platform::windowGone())
		{
			// the window was destroyed from outside: nothing can be drawn any more
			device->closeDevice();
			continue;
		}
		const video::SExposedVideoData& x11 = driver->getExposedVideoData();
		if (!device->isWindowActive())
		{
			if (ownFocus)
				X11Platform::takeFocus(x11.OpenGLLinux.X11Display, x11.OpenGLLinux.X11Window);
			X11Platform::waitForEvent(x11.OpenGLLinux.X11Display, FramePacer::SettleFrameMs);
			continue;
		}
		const u32 now = device->getTimer()->getTime();
		// thumbnails made meanwhile go on their buttons; while more are coming the frames go on
		if (textureSelector)
			textureSelector->update();
		const bool busy = viewIsBusy();
		const bool caret = caretShown();
		if (!pacer.shouldDraw(now, busy, caret))
		{
			const u32 sleep = pacer.sleepMs(now, busy, caret);
			X11Platform::waitForEvent(x11.OpenGLLinux.X11Display, trial.waitMs(sleep));
			continue;
		}
		step(core::min_(now - last, FramePacer::MaxStepMs));
		pacer.drew(now);
		const core::dimension2du size = driver->getScreenSize();
		if (size != screenSize)
		{
			screenSize = size;
			propagateResize();
			pacer.requestFrame();
		}
		last = now;
	}
	dropRetired();
	tearDown();
	return true;
}

//! Whether the picture changes by itself, without events: a held button or key
//! drives a stroke, a drag or the camera; some states of the view move on their own.
bool Editor::viewIsBusy() const
{
	// events waiting for their frame need it soon; thumbnails arriving from the
	// worker threads change the picture too
	return pacer.anyHeld() || !input.nothingWaits() || (viewport && viewport->animatesByItself())
		|| (textureSelector && textureSelector->isLoading());
}

bool Editor::caretShown() const
{
	gui::IGUIElement* focus = gui->getFocus();
	return focus && focus->getType() == gui::EGUIET_EDIT_BOX && focus->isVisible();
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

void Editor::step(u32 elapsedMs)
{
	input.pumpInput();
	animate(elapsedMs);
	input.frameDone();
	render();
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
	if (toolBox)
		toolBox->reallocate(screenSize.Width, screenSize.Height);
	if (textureSelector)
		textureSelector->reallocate(screenSize);
	if (crossSectionEditor)
		crossSectionEditor->reallocate();
	if (crossSectionButtons)
		crossSectionButtons->reallocate();
	if (indicator)
		indicator->resize();
	if (viewport)
		viewport->setViewArea(ViewArea(screenSize, false).rect());
	if (newTrackDialog)
		newTrackDialog->reallocate(screenSize.Width, screenSize.Height);
}

void Editor::render()
{
	driver->beginScene(true, true, video::SColor(255, 120, 80, 170));
	// the corner view's pass ends by clearing the window to the background grey the
	// user sees; it costs a whole scene pass, so it runs only when the corner is drawn
	if (indicator && viewport && viewport->indicatorShown())
		indicator->renderToTexture();
	else if (indicator)
		indicator->clearScreen();
	sceneManager->drawAll();
	if (viewport)
	{
		viewport->drawOverlay();
		viewport->drawSelectionAndCursor();
	}
	// the cross-section editor covers the view with its own scene
	if (viewport && document.getTrack() && !viewport->isCrossSectionOpen())
		raceOverlay.draw(sceneManager, document.getTrack()->getDriveLine(), viewport->getCheckLines(),
			document.getTrack());
	if (crossSectionEditor)
		crossSectionEditor->render();
	showActiveTools();
	gui->drawAll();
	if (viewport && indicator)
		viewport->drawIndicator();
	driver->endScene();
}

void Editor::tearDown()
{
	// however the editor ends, unsaved work stays on disk (unless the way out kept
	// it already, or the designer chose to go without it)
	if (!recovery.settled())
		recovery.write();
	if (settings.known())
		writeConfig();
	mapsDir = "";
	musicDir = "";
	if (viewport)
		viewport->getCamera().destroyIndicator();
	indicator = nullptr;
	// the road panel's routes leave the 3D view's observer place
	routes.clear();
	roadRoutes = nullptr;
	terrainRoutes = nullptr;
	crossSectionRoutes = nullptr;
	delete terrainPictures;
	terrainPictures = nullptr;
	input.attach(device, nullptr);
	viewport.reset();
	// the commands point into the track: they go, then the track, while the scene is there
	document.discard();
	// the buttons tell the cross-section editor they stop listening
	delete crossSectionButtons;
	crossSectionButtons = nullptr;
	crossSectionEditor.reset();
	// its worker threads end before the device they never touch, and its window stays the GUI's
	textureSelector.reset();
	trial.closeDialog();
	dropRetired();
	// the windows' elements belong to the GUI environment; these only point at them
	settings.setMessages(nullptr);
	trial.setMessages(nullptr);
	delete messageWindow;
	messageWindow = nullptr;
	delete toolBar;
	toolBar = nullptr;
	delete newTrackDialog;
	newTrackDialog = nullptr;
	delete welcomeScreen;
	welcomeScreen = nullptr;
	toolBox.reset();
	device->drop();
	device = nullptr;
	driver = nullptr;
	sceneManager = nullptr;
	gui = nullptr;
}
