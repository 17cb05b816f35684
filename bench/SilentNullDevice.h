#ifndef VTE_BENCH_SILENTNULLDEVICE_H
#define VTE_BENCH_SILENTNULLDEVICE_H

#include <irrlicht.h>

//! A null device that logs nothing, so the engine's messages don't mix with the figures.
inline irr::IrrlichtDevice* createSilentNullDevice(
	const irr::core::dimension2du& size = irr::core::dimension2du(800, 600))
{
	irr::SIrrlichtCreationParameters p;
	p.DriverType = irr::video::EDT_NULL;
	p.WindowSize = size;
	p.LoggingLevel = irr::ELL_NONE;
	return irr::createDeviceEx(p);
}

#endif
