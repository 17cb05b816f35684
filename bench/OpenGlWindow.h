#ifndef VTE_BENCH_OPENGLWINDOW_H
#define VTE_BENCH_OPENGLWINDOW_H

#include "editor/X11Platform.h"

#include <irrlicht.h>

//! A 1280 x 720 window on the real OpenGL driver, the editor's size, with the editor's
//! X error handler; null when it can't be made.
inline irr::IrrlichtDevice* createOpenGlWindow(irr::ELOG_LEVEL logging = irr::ELL_NONE)
{
	X11Platform::installErrorHandler();
	irr::SIrrlichtCreationParameters p;
	p.DriverType = irr::video::EDT_OPENGL;
	p.WindowSize = irr::core::dimension2du(1280, 720);
	p.LoggingLevel = logging;
	return irr::createDeviceEx(p);
}

#endif
