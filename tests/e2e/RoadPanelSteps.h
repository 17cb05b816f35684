#ifndef VTE_TESTS_E2E_ROADPANELSTEPS_H
#define VTE_TESTS_E2E_ROADPANELSTEPS_H

// The steps of the tool box (see ToolBoxSteps.h) and the save a designer makes on
// its road page, the saved track read back.
#include "SavedTrack.h"
#include "ToolBoxSteps.h"

#include <gtest/gtest.h>

namespace road_steps
{
using namespace toolbox_steps;

//! a spot of the message window's background when it stands alone
const Point MessageBackground{530, 300};

//! Ctrl+S, then "Ok" on the report once it shows, and on once it has gone: on a
//! busy machine a frame can take longer than any fixed pause. The pointer comes
//! from a spot of its own, since a move to where it already is would keep xdotool
//! waiting for a movement that never comes.
inline void save(EditorSession& s)
{
	s.xdotool({"mousemove", "1100", "700"});
	pause(50);
	s.key("ctrl+s");
	const SColor report(255, 210, 210, 210);
	ASSERT_TRUE(s.waitForPixel(MessageBackground.x, MessageBackground.y, report, 30, 3)) << "the save report shows";
	s.click(MessageOk.x, MessageOk.y);
	ASSERT_TRUE(waitFor(s, [&] { return distance(s.pixel(MessageBackground.x, MessageBackground.y), report) > 9; }, 30,
		"saved"))
		<< "the report closes";
}
} // namespace road_steps

#endif
