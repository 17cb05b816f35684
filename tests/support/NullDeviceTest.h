#ifndef VTE_TESTS_NULLDEVICETEST_H
#define VTE_TESTS_NULLDEVICETEST_H

#include "NullDevice.h"

#include <gtest/gtest.h>

//! A test on the null device. The device is a base, so it outlives every member of
//! the test's own fixture: what a fixture makes from it is gone before it is dropped.
class NullDeviceTest : public ::testing::Test, public NullDevice
{
protected:
	explicit NullDeviceTest(const irr::core::dimension2du& windowSize = defaultSize(),
		irr::ELOG_LEVEL logging = irr::ELL_NONE)
		: NullDevice(windowSize, logging)
	{
	}
};

#endif
