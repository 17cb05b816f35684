#ifndef VTE_TESTS_FUZZ_FUZZDEVICE_H
#define VTE_TESTS_FUZZ_FUZZDEVICE_H

#include "../support/NullDevice.h"

#include <irrlicht.h>

//! One silent null device for the whole fuzzing run: making one per input would
//! spend the run on start-up. It is never dropped, since what the targets keep for
//! the run (a mounted data folder, a checkline list) lives as long as the process.
inline irr::IrrlichtDevice* fuzzDevice()
{
	static NullDevice* engine = new NullDevice();
	return engine->device();
}

#endif
