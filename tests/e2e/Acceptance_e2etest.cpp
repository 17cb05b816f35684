// A whole raceable track built in the real editor with the mouse and the keys only,
// from the welcome screen to the exported folder, judged step by step on screen and
// at the end from the files the game reads.
#include "AcceptanceSteps.h"
#include "AcceptanceTrack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace acceptance;

namespace
{
// where the designer works, in the start view of a large track
const Point HillTop{450, 300}, HillSlope{490, 300}, ValleyFloor{700, 480};
const Area HillArea{390, 240, 510, 360}, ValleyArea{640, 420, 760, 540};
const Point GrassSpot{200, 150}, DirtSpot{850, 150}, RockSpot{880, 600};
//! the loop, driven clockwise on screen: up the left side, over the hill, down
//! through the valley and back along the bottom
const Point Loop[8] = {{250, 420}, {290, 230}, {450, 170}, {610, 240}, {700, 480}, {600, 640}, {380, 640},
	{255, 480}};
const Point Inserted{690, 340};
const Area TopStretch{400, 145, 500, 195}, LastStretch{260, 490, 380, 640}, ClosingStretch{232, 432, 272, 472};
//! the last stretch clear of the marker and box of the point it starts from
const Area LastStretchBeyondItsStart{260, 490, 366, 626};
//! four checklines across the road, in driving order from the first point
const Point Checks[4][2] = {{{215, 330}, {275, 330}}, {{470, 135}, {470, 205}}, {{660, 500}, {740, 500}},
	{{490, 625}, {490, 695}}};
const Point Trees[3] = {{850, 300}, {900, 380}, {150, 300}};
const Point Barns[3] = {{560, 420}, {420, 470}, {950, 250}};
const Point ItemSpots[4] = {{150, 200}, {960, 450}, {990, 530}, {150, 420}};
const Area View{80, 60, 1020, 710};

class AcceptanceRun
{
public:
	std::string data;
	EditorSession s;

	void start()
	{
		s.writeConfig(EditorSession::configText(data, {1280, 720}));
		s.start();
		ASSERT_TRUE(s.waitForWindow()) << s.stderrText();
		ASSERT_TRUE(s.waitForFirstScreen()) << evidence(s, "the welcome screen on the empty view");
	}

	//! Ctrl+Z shows the area as it was before the step, Ctrl+Y as it was after, but
	//! for a tenth of what the step changed (lighting a rebuilt surface may differ
	//! by a shade).
	void undoRedo(const Area& a, const std::vector<SColor>& before, const std::vector<SColor>& after,
		const std::string& step, int lookStep = 2)
	{
		const int changed = differing(before, after);
		rest(s);
		s.key("ctrl+z");
		EXPECT_TRUE(waitFor(s, [&] { return shownEnabled(s, RedoButton); })) << evidence(s, "Redo after undoing " + step);
		EXPECT_TRUE(waitSame(s, a, before, changed / 10, lookStep)) << evidence(s, "undo takes back " + step);
		s.key("ctrl+y");
		// the step was the last: nothing is left to redo
		EXPECT_TRUE(waitFor(s, [&] { return !shownEnabled(s, RedoButton); })) << evidence(s, "Redo after redoing " + step);
		EXPECT_TRUE(waitSame(s, a, after, changed / 10, lookStep)) << evidence(s, "redo brings back " + step);
	}

	void sculpt()
	{
		// a third of the bar, some 10 units: on a Large terrain it reaches an eighth of
		// the side, and a brush that large would lift the whole hill area as one plateau
		drag(s, RadiusThumb, 1176);
		drag(s, IntensityThumb, 1200);
		s.click(MaxCheck.x, MaxCheck.y); // the hill stops at the upper limit
		s.click(Spade.x, Spade.y);
		rest(s);
		s.grab();
		const std::vector<SColor> flat = look(s, HillArea, 2);
		ASSERT_FALSE(shownEnabled(s, UndoButton)) << evidence(s, "nothing to undo on the new track");
		ASSERT_TRUE(stroke(s, HillTop, 1, HillArea, 40)) << evidence(s, "a hill rises");
		// until its release is handled the brush goes on raising the hill, and a
		// stalled editor draws nothing, which two grabs would take for the hill
		// settled; its command in the history is what Undo shown enabled says
		ASSERT_TRUE(waitFor(s, [&] { return shownEnabled(s, UndoButton); })) << evidence(s, "the hill's stroke has ended");
		undoRedo(HillArea, flat, settled(s, HillArea), "the hill");
		s.click(MaxCheck.x, MaxCheck.y);
		ASSERT_TRUE(stroke(s, ValleyFloor, 3, ValleyArea, 40)) << evidence(s, "a valley sinks");
		s.click(SmoothBrush.x, SmoothBrush.y);
		ASSERT_TRUE(stroke(s, HillSlope, 1, HillArea, 15)) << evidence(s, "the hill's slope is smoothed");
	}

	void paint()
	{
		s.click(HardBrush.x, HardBrush.y);
		const Point spots[3] = {GrassSpot, DirtSpot, RockSpot};
		const int grounds[3] = {1, 0, 2}; // grass, dirt, rock
		for (int i = 0; i < 3; ++i)
		{
			s.click(Ground[grounds[i]].x, Ground[grounds[i]].y);
			rest(s);
			const std::vector<SColor> before = settled(s, around(spots[i], 30));
			ASSERT_TRUE(stroke(s, spots[i], 1, around(spots[i], 30), 150)) << evidence(s, "ground type " + num(grounds[i] + 1));
			if (i == 0)
			{
				const std::vector<SColor> after = settled(s, around(GrassSpot, 30));
				EXPECT_GT(count(s, around(GrassSpot, 30), greenish, 2), 150) << "grass is green";
				undoRedo(around(GrassSpot, 30), before, after, "the grass");
			}
		}
	}

	int roadPixels(const Area& a)
	{
		// a new road comes with the data folder's asphalt, dark grey, its spline and
		// markers red; a road given no texture is drawn white
		const auto frame = [](SColor c) { return c.getRed() > 200 && c.getGreen() < 80 && c.getBlue() < 80; };
		const auto asphalt = [](SColor c) {
			const irr::u32 hi = irr::core::max_(c.getRed(), c.getGreen(), c.getBlue());
			const irr::u32 lo = irr::core::min_(c.getRed(), c.getGreen(), c.getBlue());
			return hi < 110 && hi - lo <= 12;
		};
		return count(s, a, [&](SColor c) { return white(c) || frame(c) || asphalt(c); }, 2);
	}

	void placeRoad()
	{
		s.click(RoadTab.x, RoadTab.y);
		s.click(SplineType.x, SplineType.y);
		s.click(CatmullRom.x, CatmullRom.y);
		s.click(CreateRoad.x, CreateRoad.y);
		for (const Point& p : Loop)
			viewClick(s, p);
		viewClick(s, Loop[7], 3); // the right button ends the placing
		rest(s);
		// and no longer reaches for the pointer: placing has ended. Until the right
		// click's frame is drawn the screen still shows the point that follows the
		// pointer resting on the last one, so the road alone can't tell; the Select
		// tool shown in use can
		const Area towardsRest = around({402, 522}, 10);
		ASSERT_TRUE(waitFor(s, [&] {
			return shownInUse(s, SelectButton) && roadPixels(TopStretch) > 15 && roadPixels(LastStretch) > 15
				&& roadPixels(towardsRest) == 0;
		}))
			<< evidence(s, "the road runs over the hill and along the bottom");
		const std::vector<SColor> placed = settled(s, LastStretch);
		s.key("ctrl+z");
		EXPECT_TRUE(waitFor(s, [&] { return roadPixels(LastStretchBeyondItsStart) < 5; }))
			<< evidence(s, "undo takes the last point");
		const int changed = differing(placed, look(s, LastStretch, 2));
		s.key("ctrl+y");
		EXPECT_TRUE(waitSame(s, LastStretch, placed, changed / 10)) << evidence(s, "redo puts it back");

		s.click(ClosedRoad.x, ClosedRoad.y);
		EXPECT_TRUE(waitFor(s, [&] { return roadPixels(ClosingStretch) > 10; })) << evidence(s, "the loop is closed");

		const Area insertedArea = around(Inserted, 12);
		s.grab();
		const std::vector<SColor> before = look(s, insertedArea, 2);
		s.click(InsertPoint.x, InsertPoint.y);
		viewClick(s, Inserted);
		viewClick(s, Inserted, 3);
		rest(s);
		EXPECT_TRUE(waitChanged(s, insertedArea, before, 10)) << evidence(s, "the inserted point bends the road");
		EXPECT_TRUE(waitFor(s, [&] { return roadPixels(around({840, 515}, 10)) == 0; }))
			<< evidence(s, "inserting has ended");
	}

	//! How far across the road's left side reaches on screen, in pixels: the middle
	//! of the rows crossing it. Seen from above, its wire frame is as wide as the
	//! road, however densely its lines lie.
	int roadAcross()
	{
		std::vector<int> across;
		for (int y = 300; y <= 360; y += 10)
		{
			int first = -1, last = -1;
			// the edited road's frame is red, which the sand test alone takes for sand
			for (int x = 190; x <= 320; ++x)
				if (!sandy(s.pixel(x, y)) || redLine(s.pixel(x, y)))
				{
					first = first < 0 ? x : first;
					last = x;
				}
			across.push_back(first < 0 ? 0 : last - first + 1);
		}
		std::sort(across.begin(), across.end());
		return across[across.size() / 2];
	}

	void widthAndTexture()
	{
		s.grab();
		const int narrow = roadAcross();
		drag(s, WidthThumb, WidthThumb.x + 25);
		EXPECT_TRUE(waitFor(s, [&] { return roadAcross() > narrow * 6 / 5; }))
			<< "the wider road: " << roadAcross() << " pixels across against " << narrow;
		s.click(TextureButton.x, TextureButton.y);
		typeInto(s, SelectorSearch, "asph");
		// the third match: road_asphalt.jpg
		const Point chosen = selectorThumb(2);
		ASSERT_TRUE(waitFor(s, [&] { return !sandy(s.pixel(chosen.x, chosen.y)); })) << evidence(s, "the selector is open");
		s.click(chosen.x, chosen.y);
		EXPECT_TRUE(waitFor(s, [&] { return sandy(s.pixel(800, 500)) && sandy(s.pixel(1000, 600)); }))
			<< "the selector closes on the choice";
	}

	bool sphere(Point at, SColor colour)
	{
		return s.pixel(at.x - 2, at.y - 2) == colour && s.pixel(at.x + 2, at.y - 2) == colour
			&& s.pixel(at.x - 2, at.y + 2) == colour && s.pixel(at.x + 2, at.y + 2) == colour;
	}

	void crossSection()
	{
		rest(s);
		s.grab();
		const std::vector<SColor> road = look(s, TopStretch, 2);
		s.click(CrossSection.x, CrossSection.y);
		const SColor red(255, 255, 0, 0), blue(255, 0, 0, 255);
		ASSERT_TRUE(waitFor(s, [&] { return sphere({405, 296}, red); })) << evidence(s, "the outline's corner");
		s.click(Symmetry.x, Symmetry.y);
		ASSERT_TRUE(waitFor(s, [&] { return sphere({533, 296}, blue); })) << evidence(s, "mirrored points turn blue");
		// the upper point right of the middle goes up; its mirror image follows
		s.click(490, 296);
		s.key("shift+g");
		for (int i = 1; i <= 4; ++i)
		{
			s.xdotool({"mousemove", "490", num(296 - 10 * i)});
			pause(60);
		}
		s.click(490, 256);
		EXPECT_TRUE(waitFor(s, [&] { return sphere({533, 256}, blue); })) << evidence(s, "the mirror image moved with it");
		s.click(SaveOutline.x, SaveOutline.y);
		ASSERT_TRUE(waitFor(s, [&] { return sandy(s.pixel(100, 100)); })) << evidence(s, "back in the track's view");
		rest(s);
		EXPECT_TRUE(waitChanged(s, TopStretch, road, 10)) << evidence(s, "the road takes the new outline");
	}

	void fitTerrain()
	{
		s.grab();
		// the button's caption, dark on the panel's light grey
		const int caption = count(s, {px(35), py(216), px(205), py(236)}, [](SColor p) {
			return p.getRed() < 80 && p.getGreen() < 80 && p.getBlue() < 80;
		}, 2);
		ASSERT_GE(caption, 10) << evidence(s, "the road panel's \"Fit terrain to road\"");
		const std::vector<SColor> before = settled(s, ValleyArea);
		s.click(FitTerrain.x, FitTerrain.y);
		EXPECT_TRUE(waitChanged(s, ValleyArea, before, 20)) << evidence(s, "the ground meets the road in the valley");
	}

	void driveLineAndChecks()
	{
		s.grab();
		const int red = count(s, View, redLine, 2);
		s.click(Attach.x, Attach.y);
		EXPECT_TRUE(waitFor(s, [&] { return count(s, View, redLine, 2) > red + 30; })) << evidence(s, "the drive line shows");
		s.click(RoadList.x, RoadList.y);
		s.click(RoadListFirst.x, RoadListFirst.y);
		s.click(ClosedRoad.x, ClosedRoad.y);

		s.click(Checkline.x, Checkline.y);
		std::vector<SColor> beforeLast;
		for (int i = 0; i < 4; ++i)
		{
			const Area a{std::min(Checks[i][0].x, Checks[i][1].x) - 3, std::min(Checks[i][0].y, Checks[i][1].y) - 3,
				std::max(Checks[i][0].x, Checks[i][1].x) + 3, std::max(Checks[i][0].y, Checks[i][1].y) + 3};
			const std::vector<SColor> before = settled(s, a, 1);
			viewClick(s, Checks[i][0]);
			viewClick(s, Checks[i][1]);
			if (i == 3)
				viewClick(s, Checks[i][1], 3);
			rest(s);
			EXPECT_TRUE(waitFor(s, [&] { return differing(look(s, a, 1), before) >= 20; })) << evidence(s, "checkline " + num(i));
			if (i == 3)
				undoRedo(a, before, settled(s, a, 1), "the last checkline", 1);
		}
	}

	//! Places the thumbnail's object or the item on each spot, then ends the placing
	//! and waits until nothing follows the pointer any more.
	void placeAll(Point thumb, const Point* spots, int n, const std::string& what)
	{
		const Area resting = around(Rest, 12);
		rest(s);
		const std::vector<SColor> empty = settled(s, resting, 1);
		s.click(thumb.x, thumb.y);
		for (int i = 0; i < n; ++i)
		{
			const std::vector<SColor> before = settled(s, around(spots[i], 12), 1);
			viewClick(s, spots[i]);
			if (i == n - 1)
				viewClick(s, spots[i], 3);
			rest(s);
			EXPECT_TRUE(waitChanged(s, around(spots[i], 12), before, 3)) << evidence(s, what + " " + num(i));
		}
		EXPECT_TRUE(waitSame(s, resting, empty, 0, 1)) << evidence(s, "placing " + what + " ends");
	}

	void objects()
	{
		s.click(ObjectsTab.x, ObjectsTab.y);
		typeInto(s, ObjectSearch, "tree");
		// oak tree, then pine tree, both of the nature
		placeAll(thumbnail(0), Trees, 2, "oak tree");
		placeAll(thumbnail(1), Trees + 2, 1, "pine tree");
		typeInto(s, ObjectSearch, "barn");
		const Area last = around(Barns[2], 12);
		const std::vector<SColor> empty = settled(s, last, 1);
		placeAll(thumbnail(0), Barns, 3, "barn");
		undoRedo(last, empty, settled(s, last, 1), "the third barn", 1);

		s.click(ExtraTab.x, ExtraTab.y);
		for (int i = 0; i < 4; ++i)
			placeAll(item(i), ItemSpots + i, 1, "item");
	}

	void skyAndMusic()
	{
		s.click(TerrainTab.x, TerrainTab.y);
		s.click(SkyUp.x, SkyUp.y);
		typeInto(s, SelectorSearch, "snow");
		const Point first = selectorThumb(0);
		s.click(first.x, first.y);
		EXPECT_TRUE(waitFor(s, [&] { return white(s.pixel(SkyUp.x, SkyUp.y - 10)); })) << evidence(s, "the up face is snow");
		s.click(MusicButton.x, MusicButton.y);
		// the dialog's blue title bar
		auto dialog = [&] { const SColor p = s.pixel(600, 245); return p.getBlue() > p.getRed() + 40; };
		ASSERT_TRUE(waitFor(s, dialog)) << evidence(s, "the music dialog");
		s.click(MusicNightCircuit.x, MusicNightCircuit.y);
		s.click(DialogOk.x, DialogOk.y);
		EXPECT_TRUE(waitFor(s, [&] { return !dialog(); })) << evidence(s, "the music dialog closes");
	}

	void save()
	{
		rest(s);
		s.key("ctrl+s");
		ASSERT_TRUE(waitFor(s, [&] { return messageShown(s); })) << evidence(s, "the save is reported");
		s.click(MessageOk.x, MessageOk.y);
		ASSERT_TRUE(waitFor(s, [&] { return !messageShown(s); }));
	}

	void quit()
	{
		s.click(QuitButton.x, QuitButton.y);
		ASSERT_TRUE(waitFor(s, [&] { return messageShown(s); })) << evidence(s, "the quit question");
		s.click(QuestionOk.x, QuestionOk.y);
		ASSERT_EQ(s.waitForExit(60), 0) << s.stderrText();
	}

	void openRecent()
	{
		ASSERT_NO_FATAL_FAILURE(start());
		s.click(RecentFirst.x, RecentFirst.y);
		s.click(OpenSelected.x, OpenSelected.y);
		closeUp(s, 250.f);
		ASSERT_TRUE(waitFor(s, [&] { return count(s, around(GrassSpot, 20), greenish, 2) > 50; }))
			<< evidence(s, "the track is open again, grass and all");
	}

	//! A drag of the free camera with `button` through `points`, a pause at each.
	void cameraDrag(const char* button, const std::vector<std::pair<int, int>>& points)
	{
		s.xdotool({"mousemove", std::to_string(points[0].first), std::to_string(points[0].second), "mousedown", button});
		for (std::size_t i = 1; i < points.size(); ++i)
		{
			pause(400);
			s.xdotool({"mousemove", std::to_string(points[i].first), std::to_string(points[i].second)});
		}
		pause(400);
		s.xdotool({"mouseup", button});
		pause(400);
	}

	void freeCameraPicture()
	{
		const char* dir = std::getenv("VTE_PICTURES_DIR");
		if (!dir || !*dir)
			return;
		// the whole terrain, then the free camera, which starts above and behind what
		// the editing view showed
		s.grab();
		const std::vector<SColor> close = look(s, View, 2);
		s.key("f");
		ASSERT_TRUE(waitChanged(s, View, close, 2000)) << evidence(s, "the whole terrain");
		pause(300);
		s.grab();
		const std::vector<SColor> above = look(s, View, 2);
		s.key("c");
		ASSERT_TRUE(waitChanged(s, View, above, 2000)) << evidence(s, "the free camera's view");
		// a little turn to the left shows the hill beside the loop
		cameraDrag("1", {{500, 300}, {520, 300}, {540, 300}});
		pause(800);
		std::filesystem::create_directories(dir);
		std::filesystem::copy_file(s.screenshot("free-camera"), std::string(dir) + "/acceptance-free-camera.png",
			std::filesystem::copy_options::overwrite_existing);
		s.key("c");
	}
};
} // namespace

TEST(Acceptance, ARaceableTrackIsBuiltSavedReopenedAndExportedThroughTheGui)
{
	// what the last run left for inspection goes first
	const std::string kept = std::string(VTE_BINARY_DIR) + "/acceptance";
	std::filesystem::remove_all(kept);
	AcceptanceRun run;
	run.data = run.s.copyDemoData();
	const std::string map = run.data + "editor/maps/acceptance_ring";
	const std::string folder = run.data + "tracks/acceptance_ring";

	ASSERT_NO_FATAL_FAILURE(run.start());
	ASSERT_NO_FATAL_FAILURE(newLargeTrack(run.s, "Acceptance Ring", "acceptance_ring"));
	ASSERT_NO_FATAL_FAILURE(run.sculpt());
	ASSERT_NO_FATAL_FAILURE(run.paint());
	ASSERT_NO_FATAL_FAILURE(run.placeRoad());
	ASSERT_NO_FATAL_FAILURE(run.widthAndTexture());
	ASSERT_NO_FATAL_FAILURE(run.crossSection());
	ASSERT_NO_FATAL_FAILURE(run.fitTerrain());
	ASSERT_NO_FATAL_FAILURE(run.driveLineAndChecks());
	ASSERT_NO_FATAL_FAILURE(run.objects());
	ASSERT_NO_FATAL_FAILURE(run.skyAndMusic());
	ASSERT_NO_FATAL_FAILURE(run.save());
	const std::string saved = TempDir::read(map);
	ASSERT_FALSE(saved.empty());
	ASSERT_NO_FATAL_FAILURE(run.quit());

	ASSERT_NO_FATAL_FAILURE(run.openRecent());
	const auto written = std::filesystem::last_write_time(map);
	ASSERT_NO_FATAL_FAILURE(run.save());
	EXPECT_NE(std::filesystem::last_write_time(map), written) << "saved again";
	EXPECT_TRUE(TempDir::read(map) == saved) << "the reopened track saves to the same bytes";
	ASSERT_NO_FATAL_FAILURE(exportTrack(run.s, folder));
	std::string verdict;
	ASSERT_NO_FATAL_FAILURE(checkTrack(run.s, verdict));
	EXPECT_EQ(verdict, "The game can race this track.");
	ASSERT_NO_FATAL_FAILURE(run.freeCameraPicture());
	run.s.closeWindow();
	EXPECT_EQ(run.s.waitForExit(60), 0) << run.s.stderrText();

	// kept for inspection beside the build
	std::filesystem::create_directories(kept + "/maps");
	std::filesystem::create_directories(kept + "/tracks");
	std::filesystem::copy_file(map, kept + "/maps/acceptance_ring");
	std::filesystem::copy(folder, kept + "/tracks/acceptance_ring", std::filesystem::copy_options::recursive);

	AcceptanceTrack track(folder);
	track.check();
}
