#ifndef VTE_TESTS_FUZZ_FUZZDEVICE_H
#define VTE_TESTS_FUZZ_FUZZDEVICE_H

#include <irrlicht.h>

//! One silent null device for the whole fuzzing run: making one per input would
//! spend the run on start-up.
inline irr::IrrlichtDevice* fuzzDevice()
{
	static irr::IrrlichtDevice* device = [] {
		irr::SIrrlichtCreationParameters p;
		p.DriverType = irr::video::EDT_NULL;
		p.LoggingLevel = irr::ELL_NONE;
		return irr::createDeviceEx(p);
	}();
	return device;
}

#endif
