/*
 * Checks that a vector is finite only if all three coordinates are, by spoiling one coordinate at
 * a time with NaN or an infinity.
 */
#include "base/FiniteVector.h"

#include <gtest/gtest.h>

#include <limits>

using namespace irr;

TEST(FiniteVector, OnlyThreeNumbersAreAPlace)
{
	const f32 nan = std::numeric_limits<f32>::quiet_NaN();
	const f32 inf = std::numeric_limits<f32>::infinity();
	// Extreme size alone is no fault: the largest float must still pass.
	const f32 big = std::numeric_limits<f32>::max();
	const struct
	{
		core::vector3df v;
		bool finite;
	} cases[] = {{{0, 0, 0}, true}, {{-big, big, 1e-38f}, true}, {{nan, 0, 0}, false}, {{0, nan, 0}, false},
		{{0, 0, nan}, false}, {{inf, 0, 0}, false}, {{0, -inf, 0}, false}, {{0, 0, inf}, false}};
	for (const auto& c : cases)
		EXPECT_EQ(isFinite(c.v), c.finite) << c.v.X << " " << c.v.Y << " " << c.v.Z;
}
