/*
 * Checks that object IDs run from 8193 to 0x2FFF and that -1 is returned beyond that. The counter
 * nextObjectId is global and holds the last ID given, so each test sets it before taking one.
 */
#include "base/ObjectIds.h"

#include <gtest/gtest.h>

TEST(ObjectIds, PlacedObjectsGetConsecutiveIdsFrom8193)
{
	resetObjectIds();
	EXPECT_EQ(takeObjectId(), 8193);
	EXPECT_EQ(takeObjectId(), 8194);
	EXPECT_EQ(takeObjectId(), 8195);
	resetObjectIds();
	EXPECT_EQ(nextObjectId, 8192);
	EXPECT_EQ(takeObjectId(), 8193);
}

TEST(ObjectIds, NeverReachTheMarkerRange)
{
	// One ID is left: 0x2FFF - 0x2000 = 4095, the number in the message.
	nextObjectId = 0x2FFE;
	EXPECT_EQ(takeObjectId(), 0x2FFF);

	testing::internal::CaptureStderr();
	EXPECT_EQ(takeObjectId(), -1);
	const std::string message = testing::internal::GetCapturedStderr();
	EXPECT_NE(message.find("Can't place more than 4095 objects"), std::string::npos) << message;
	EXPECT_EQ(nextObjectId, 0x2FFF) << "a refused placement leaves the counter as it was";
	EXPECT_EQ(takeObjectId(), -1);
}

TEST(ObjectIds, ACounterOutsideTheObjectRangeGivesNoStrayIds)
{
	struct Case
	{
		irr::s32 counter;
		irr::s32 expected;
	};
	// a track file may carry any counter; IDs must keep the object bit and stay below the markers
	const Case cases[] = {{0, 8193}, {-5, 8193}, {0x2000, 0x2001}, {0x3000, -1}, {0x7FFFFFFF, -1}};
	for (const Case& c : cases)
	{
		nextObjectId = c.counter;
		testing::internal::CaptureStderr();
		EXPECT_EQ(takeObjectId(), c.expected) << "counter " << c.counter;
		testing::internal::GetCapturedStderr();
	}
}
