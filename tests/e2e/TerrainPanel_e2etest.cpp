#include "EditorSession.h"
#include "SavedTrack.h"
#include "ToolBoxSteps.h"

#include "terrain/Terrain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace toolbox_steps;
using irr::f32;
using irr::u32;

namespace
{
//! The heights of a saved terrain, with what a test asks of a raised or lowered part.
struct Heights
{
	explicit Heights(const SavedTrack& saved)
	{
		const Terrain* t = saved.terrain();
		if (!t)
			return;
		nx = t->getNX();
		nz = t->getNZ();
		for (u32 z = 0; z < nz; ++z)
			for (u32 x = 0; x < nx; ++x)
				points.push_back(t->vertex(x, z).Pos);
	}

	f32 highest() const
	{
		f32 h = 0.f;
		for (const auto& p : points)
			h = std::max(h, p.Y);
		return h;
	}
	f32 lowest() const
	{
		f32 h = 0.f;
		for (const auto& p : points)
			h = std::min(h, p.Y);
		return h;
	}
	//! The middle of the vertices above (or below) zero.
	irr::core::vector3df centre(bool above) const
	{
		irr::core::vector3df sum;
		int n = 0;
		for (const auto& p : points)
			if (above ? p.Y > 1e-4f : p.Y < -1e-4f)
			{
				sum += irr::core::vector3df(p.X, 0, p.Z);
				++n;
			}
		return n ? sum / static_cast<f32>(n) : sum;
	}
	//! The farthest a vertex above (or below) zero lies from the centre, along the ground.
	f32 reach(bool above) const
	{
		const irr::core::vector3df c = centre(above);
		f32 r = 0.f;
		for (const auto& p : points)
			if (above ? p.Y > 1e-4f : p.Y < -1e-4f)
				r = std::max(r, irr::core::vector3df(p.X - c.X, 0, p.Z - c.Z).getLength());
		return r;
	}
	int count(bool above) const
	{
		int n = 0;
		for (const auto& p : points)
			n += (above ? p.Y > 1e-4f : p.Y < -1e-4f) ? 1 : 0;
		return n;
	}

	u32 nx = 0, nz = 0;
	std::vector<irr::core::vector3df> points;
};

//! Pixels of two screenshots' box that differ clearly.
int changedPixels(const std::vector<SColor>& a, const std::vector<SColor>& b)
{
	return differing(a, b, 30);
}

std::vector<SColor> grabTerrain(EditorSession& s, const std::string& name)
{
	terrainShot(s, name);
	return look(s, NewTerrain, 1);
}
} // namespace

TEST(TerrainPanel, AGroundButtonEntersTerrainEditingASkyButtonDoesNotAndTheEdgeFrameFollows)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	ASSERT_NO_FATAL_FAILURE(newSmallTrack(s));
	const Point over{716, 361};

	// a sky face asks the texture selector, beside the tool box; its "Cancel" closes it
	tap(s, SkyUp);
	EXPECT_TRUE(waitFor(s, [&] { return distance(s.pixel(905, 702), SColor(255, 130, 130, 130)) > 30; }, 20, "selector"))
		<< "the texture selector opened";
	tap(s, SelectorCancel);
	moveTo(s, over);
	pause(300);
	s.screenshot("after-sky");
	EXPECT_EQ(redPixels(s, NewTerrain), 0)
		<< "no brush: the view is still selecting";

	tap(s, Ground[1]);
	moveTo(s, over);
	int red = 0;
	for (int i = 0; i < 10 && red < 250; ++i)
	{
		s.screenshot("after-ground");
		red = redPixels(s, NewTerrain);
	}
	// the outline of the brush of radius 6 at about 5 pixels a unit: a circle some
	// 190 pixels round, the ground inside it in sight
	EXPECT_GT(red, 250) << "the brush outline of the terrain state";
	EXPECT_LT(red, 1200) << "an outline, not a disc";
	const SColor middle = s.pixel(over.x + 5, over.y + 5);
	EXPECT_FALSE(middle.getRed() > 200 && middle.getGreen() < 80) << "the ground under the brush shows";

	// the frame stands around the third edge button and moves to the one clicked
	const auto frameAround = [&](int i) {
		s.screenshot("edge");
		return look(s, around(Edge[i], 22), 1);
	};
	const std::vector<SColor> third = frameAround(2), first = frameAround(0);
	tap(s, Edge[0]);
	pause(200);
	EXPECT_GT(changedPixels(frameAround(0), first), 60) << "the frame came to the first";
	EXPECT_GT(changedPixels(frameAround(2), third), 60) << "and left the third";
	tap(s, Edge[2]);
	pause(200);
	EXPECT_LT(changedPixels(frameAround(2), third), 10) << "and went back";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

// The brush in use shows pressed and framed, and taking another moves that look to
// it; leaving the terrain page lets the brush go: no outline follows the mouse on
// the road page, and back on its page no brush shows pressed until one is taken.
TEST(TerrainPanel, TheBrushInUseShowsPressedAndLetsGoWhenItsPageIsLeft)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	ASSERT_NO_FATAL_FAILURE(newSmallTrack(s));
	// the pointer rests on an empty part of the panel: no button shows its hover look
	const Point rest{px(200), py(20)};
	const auto button = [&](Point at) { return look(s, around(at, 24), 1); };
	const auto pressed = [&](Point at, const std::vector<SColor>& up) { return changedPixels(button(at), up) > 80; };
	moveTo(s, rest);
	pause(300);
	s.screenshot("up");
	const std::vector<SColor> spadeUp = button(Spade), softUp = button(SoftBrush);

	tap(s, Spade);
	moveTo(s, rest);
	EXPECT_TRUE(waitFor(s, [&] { return pressed(Spade, spadeUp); }, 20, "spade")) << "the Spade shows pressed";
	EXPECT_FALSE(pressed(SoftBrush, softUp));
	tap(s, SoftBrush);
	moveTo(s, rest);
	EXPECT_TRUE(waitFor(s, [&] { return pressed(SoftBrush, softUp) && !pressed(Spade, spadeUp); }, 20, "soft"))
		<< "the Soft Brush shows pressed, the Spade no longer";

	tap(s, RoadTab);
	moveTo(s, {716, 361});
	pause(400);
	s.screenshot("road-page");
	EXPECT_EQ(redPixels(s, NewTerrain), 0) << "no outline follows the mouse on the road page";
	tap(s, TerrainTab);
	moveTo(s, rest);
	EXPECT_TRUE(waitFor(s, [&] { return !pressed(SoftBrush, softUp) && !pressed(Spade, spadeUp); }, 20, "back"))
		<< "back on its page, no brush shows pressed";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

// Radius and intensity bars at their ends, the two limits switched on and typed as a
// person types them, a hill with the left button and a pit with the right; then a
// word as the upper limit, and the smallest radius.
TEST(TerrainPanel, AHillAndAPitAtThePanelsRadiusClampedByItsLimitsOneUndoEach)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	const std::string data = s.dataDir();
	const std::string file = data + "editor/maps/file_name";
	ASSERT_NO_FATAL_FAILURE(newSmallTrack(s));
	const Point hillAt{650, 300}, pitAt{780, 420}, smallAt{760, 300};

	// the thumbs stand at 60 and 20 of 1 to 100
	dragBarToEnd(s, 1210, RadiusBarY, true);
	dragBarToEnd(s, 1165, IntensityBarY, true);
	tap(s, MaxCheck);
	typeInto(s, MaxBox, "2.5m");
	const std::vector<SColor> flat = grabTerrain(s, "flat");
	hold(s, hillAt, 1, 1200);
	const std::vector<SColor> hill = grabTerrain(s, "hill");
	EXPECT_GT(changedPixels(flat, hill), 500) << "the hill shows";

	tap(s, MinCheck);
	// "t" and "c" reach the box, not the shortcuts (hide the terrain, the camera mode)
	typeInto(s, MinBox, "-1tc");
	hold(s, pitAt, 3, 1200);
	const std::vector<SColor> pit = grabTerrain(s, "pit");
	EXPECT_GT(changedPixels(hill, pit), 500) << "the pit shows";
	const SColor corner = mean(s, {NewTerrain.left + 8, NewTerrain.bottom - 8}, 4, 1);
	EXPECT_GT(corner.getRed(), corner.getBlue() + 30) << "the terrain is still shown, in the editing view";
	saveTrack(s);
	{
		SavedTrack saved(data, file);
		ASSERT_TRUE(saved.valid());
		const Heights h(saved);
		EXPECT_NEAR(h.highest(), 2.5f, 1e-4f) << "clamped by the upper limit";
		EXPECT_NEAR(h.lowest(), -1.f, 1e-4f) << "clamped by the lower limit";
		// the brush's radius is 10: the default 6 would not reach 8 units out
		EXPECT_GT(h.reach(true), 8.f);
		EXPECT_LE(h.reach(true), 10.6f);
		EXPECT_GT(h.reach(false), 8.f);
		EXPECT_LE(h.reach(false), 10.6f);
	}

	s.key("ctrl+z");
	pause(300);
	EXPECT_LT(changedPixels(grabTerrain(s, "undone"), hill), 200) << "one undo takes back the pit alone";
	saveTrack(s);
	f32 hillTop = 0.f;
	{
		SavedTrack saved(data, file);
		const Heights h(saved);
		EXPECT_EQ(h.count(false), 0) << "the pit is gone";
		EXPECT_NEAR(h.highest(), 2.5f, 1e-4f) << "the hill stays";
		hillTop = h.highest();
	}
	ASSERT_GT(hillTop, 0.f);

	// a word as the upper limit counts as 0 at once: raising the hill flattens it
	typeInto(s, MaxBox, "high");
	hold(s, hillAt, 1, 600);
	// the smallest radius, 0.1, reaches the one vertex under the brush
	tap(s, MaxCheck);
	dragBarToEnd(s, 1255, RadiusBarY, false);
	hold(s, smallAt, 1, 400);
	saveTrack(s);
	{
		SavedTrack saved(data, file);
		const Heights h(saved);
		EXPECT_EQ(h.count(true), 1) << "the hill is flat, and one vertex is raised";
		// each application raised it by the square root of the intensity 0.5
		const f32 steps = h.highest() / std::sqrt(0.5f);
		EXPECT_GE(steps, 0.99f);
		EXPECT_NEAR(steps, std::round(steps), 2e-3f) << h.highest();
	}
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

namespace
{
//! What a saved splat map holds: pixels of each hard-painted ground type, pixels
//! partly of ground type 2 (soft painting), and the sum of all bytes, which
//! brightness raises.
struct SplatCounts
{
	explicit SplatCounts(const std::vector<irr::u8>& splat)
	{
		for (size_t i = 0; i + 3 < splat.size(); i += 4)
		{
			const irr::u8 b = splat[i], g = splat[i + 1], r = splat[i + 2], a = splat[i + 3];
			// hard painting leaves the alpha byte alone, soft painting lowers it
			type1 += r == 255 && g == 0 && b == 0 && a == 255;
			type2 += g == 255 && r == 0 && b == 0 && a == 255;
			type3 += b == 255 && r == 0 && g == 0 && a == 255;
			soft += g > 0 && a < 255;
			bytes += b + g + r + a;
		}
	}
	long type1 = 0, type2 = 0, type3 = 0, soft = 0, bytes = 0;
};
} // namespace

// Hard paint in ground types 1 to 3 and type 4 over type 1 again, soft paint, then
// brightness over it; each stroke is one undo.
TEST(TerrainPanel, DiscsPaintedInEachGroundTypeAndModeOneUndoPerStroke)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	const std::string data = s.dataDir();
	const std::string file = data + "editor/maps/file_name";
	ASSERT_NO_FATAL_FAILURE(newSmallTrack(s));
	const Point spots[5] = {{640, 285}, {720, 285}, {800, 285}, {640, 430}, {760, 430}};
	const Point bare{690, 470};

	tap(s, HardBrush);
	for (int k = 0; k < 3; ++k)
	{
		tap(s, Ground[k]);
		hold(s, spots[k], 1, 300);
	}
	tap(s, Ground[0]);
	hold(s, spots[3], 1, 300);
	tap(s, Ground[3]);
	hold(s, spots[3], 1, 300);
	tap(s, SoftBrush);
	tap(s, Ground[1]);
	hold(s, spots[4], 1, 800);
	terrainShot(s, "painted");
	const SColor sand = mean(s, bare, 6, 1);
	SColor seen[5];
	for (int i = 0; i < 5; ++i)
		seen[i] = mean(s, spots[i], 6, 1);
	EXPECT_GT(distance(seen[0], sand), 60) << "dirt";
	EXPECT_GT(seen[1].getGreen(), seen[1].getRed()) << "grass";
	EXPECT_GT(distance(seen[2], sand), 60) << "rock";
	EXPECT_LT(distance(seen[3], sand), 40) << "sand again over dirt";
	EXPECT_GT(distance(seen[4], sand), 15) << "a touch of grass";
	EXPECT_LT(distance(seen[4], seen[1]), distance(sand, seen[1])) << "nearer the grass than the sand";

	tap(s, Brightness);
	hold(s, spots[4], 1, 400);
	saveTrack(s);
	SavedTrack before(data, file);
	ASSERT_TRUE(before.valid());
	const SplatCounts all(before.splat());
	// a disc of radius 6 on a 50-unit terrain is about 122 pixels of the map across
	for (long n : {all.type1, all.type2, all.type3})
	{
		EXPECT_GT(n, 40000);
		EXPECT_LT(n, 52000);
	}
	EXPECT_GT(all.soft, 10000) << "the soft disc";

	s.key("ctrl+z");
	saveTrack(s);
	{
		SavedTrack after(data, file);
		const SplatCounts undone(after.splat());
		EXPECT_EQ(undone.type1, all.type1);
		EXPECT_EQ(undone.type2, all.type2);
		EXPECT_EQ(undone.type3, all.type3);
		EXPECT_GT(undone.soft, 10000) << "the soft disc stays";
		EXPECT_LT(undone.bytes, all.bytes) << "the brightness went";
	}
	s.key("ctrl+z");
	pause(300);
	terrainShot(s, "soft-undone");
	// the sand's stripes alone differ by some 16 from place to place in this view;
	// the soft disc's green lies far beyond that
	EXPECT_LT(distance(mean(s, spots[4], 6, 1), sand), 22) << "the soft stroke went";
	EXPECT_GT(distance(mean(s, spots[0], 6, 1), sand), 60) << "the dirt stays";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}
