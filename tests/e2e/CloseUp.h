#ifndef VTE_TESTS_E2E_CLOSEUP_H
#define VTE_TESTS_E2E_CLOSEUP_H

// A new or opened track starts with its whole terrain framed in the view area. Many
// end-to-end tests choose their places in a closer view of a 1280 x 720 window: 250
// units across, the terrain's middle at (716.8, 360), +Z up the screen. A notch of
// the wheel scales the view's width by a share toward the cursor, so some notches at
// one point take the framed view there (to within half a notch's share of width,
// which `closeUpWidth` gives), or to any other view looking straight down.
#include "EditorSession.h"
#include "ScreenLooks.h"
#include "viewport/CameraController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace close_up
{
// the framed view centres the terrain in the view area left of the tool box
const float AreaHeight = 655.f, AreaMiddleX = 523.f, AreaMiddleY = 377.f;
const float WindowWidth = 1280.f;

//! The width of the start view of a square terrain of that size.
inline float framedWidth(float terrainSize)
{
	return terrainSize / (CameraController::FrameFill * AreaHeight) * WindowWidth;
}

inline int notches(float terrainSize, float width)
{
	return static_cast<int>(
		std::lround(std::log(width / framedWidth(terrainSize)) / std::log(1.f - CameraController::NotchShare)));
}
} // namespace close_up

//! The view width nearest `width` that whole notches of the wheel reach from the
//! framed start view.
inline float reachableWidth(float terrainSize, float width)
{
	return close_up::framedWidth(terrainSize)
		* std::pow(1.f - CameraController::NotchShare, static_cast<float>(close_up::notches(terrainSize, width)));
}

//! From the framed start view of a square terrain of that size to a view about
//! `width` across (`reachableWidth`) with the terrain's middle at (middleX, middleY).
inline void zoomFromTheStart(EditorSession& s, float terrainSize, float width, float middleX, float middleY)
{
	using namespace close_up;
	const int n = notches(terrainSize, width);
	if (n == 0)
		return;
	// the point that stays put while everything grows (or shrinks) around it by r
	const float r = framedWidth(terrainSize) / reachableWidth(terrainSize, width);
	const long x = std::lround((middleX - r * AreaMiddleX) / (1.f - r));
	const long y = std::lround((middleY - r * AreaMiddleY) / (1.f - r));
	const screen_looks::Area view{16, 50, 1031, 705};
	// the track is drawn: near the framed terrain's left and bottom edges, where no
	// dialog stands, the view is no longer the background grey
	const irr::video::SColor grey(255, 130, 130, 130);
	screen_looks::waitFor(s, [&] {
		return screen_looks::distance(s.pixel(240, 377), grey) > 6 && screen_looks::distance(s.pixel(523, 660), grey) > 6;
	}, 30);
	// the notches, then T to hide the terrain: the keys and the wheel reach the view in
	// the order sent, so once the terrain is gone every notch has been drawn; T again
	// brings it back
	const auto greyShare = [&] {
		return screen_looks::count(s, view, [&](irr::video::SColor p) { return screen_looks::distance(p, grey) < 4; }, 8);
	};
	const int samples = static_cast<int>(screen_looks::look(s, view, 8).size());
	s.xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "--repeat", std::to_string(std::abs(n)),
		"--delay", "30", n > 0 ? "4" : "5"});
	s.key("t");
	EXPECT_TRUE(screen_looks::waitFor(s, [&] { return greyShare() > samples / 2; }, 60)) << "the terrain hidden";
	// drawn again, the terrain covers some of the view: all of it close up, a few
	// hundredths of it where a small track stands in a wide view
	const int hidden = greyShare();
	s.key("t");
	EXPECT_TRUE(screen_looks::waitFor(s, [&] { return greyShare() + samples / 50 < hidden; }, 60))
		<< "the terrain shown again";
}

//! The view width after `closeUp`: about 250 units.
inline float closeUpWidth(float terrainSize)
{
	return reachableWidth(terrainSize, CameraController::StartViewWidth);
}

//! From the framed start view to the close-up.
inline void closeUp(EditorSession& s, float terrainSize)
{
	zoomFromTheStart(s, terrainSize, CameraController::StartViewWidth, 716.8f, 360.f);
}

#endif
