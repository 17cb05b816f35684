#ifndef VTE_TESTS_COMMANDS_OBJECTCMDDRAG_H
#define VTE_TESTS_COMMANDS_OBJECTCMDDRAG_H

#include "commands/ObjectCmd.h"

#include <gtest/gtest.h>

//! One frame of a drag as the 3D view runs it: back to the start, take the mouse, apply.
inline void drag(ObjectCmd& cmd, irr::s32 x, irr::s32 y)
{
	cmd.undo();
	cmd.update(x, y);
	cmd.redo();
}

inline void expectNearWithin(const irr::core::vector3df& a, const irr::core::vector3df& b, irr::f32 tolerance)
{
	EXPECT_NEAR(a.X, b.X, tolerance);
	EXPECT_NEAR(a.Y, b.Y, tolerance);
	EXPECT_NEAR(a.Z, b.Z, tolerance);
}

#endif
