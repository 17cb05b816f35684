// Every change a designer makes through the GUI is one step of the one history:
// the ground texture from "Vary", a sky face and the music as much as a stroke.
#include "EditorSession.h"
#include "ScreenLooks.h"
#include "TempDir.h"
#include "ToolBoxSteps.h"

#include <gtest/gtest.h>

#include <string>

using namespace screen_looks;
using toolbox_steps::answerReport;
using toolbox_steps::pause;

namespace
{
// at 1280 x 720: the terrain panel's ground type 2 ("Vary" under it) and sky face Up,
// the texture selector beside the tool box, the tool bar's "Music" and its dialog
const Point GrassButton{1125, 275}, GrassVary{1125, 312}, SkyUp{1085, 600};
const Point SelectorSearch{905, 100}, FirstThumb{815, 155};
const Point MusicButton{975, 25}, NightCircuit{553, 384}, DialogOk{769, 274};
const Point UndoButton{275, 25}, RedoButton{325, 25};

//! Undo and Redo shown as they would act: in colour when enabled, greyed otherwise.
bool buttonsShow(const EditorSession& s, bool undo, bool redo)
{
	return (colourful(s, UndoButton, 18) > 40) == undo && (colourful(s, RedoButton, 18) > 40) == redo;
}

bool sandy(SColor p) { return p.getRed() > p.getBlue() + 40; }
bool greenish(SColor p) { return p.getGreen() > p.getRed() + 20 && p.getGreen() > p.getBlue() + 20; }
bool whitish(SColor p) { return p.getRed() > 200 && p.getGreen() > 200 && p.getBlue() > 200; }
int grassInView(const EditorSession& s) { return count(s, {20, 60, 770, 700}, greenish, 8); }

void openSample(EditorSession& s)
{
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	s.click(587, 512); // the welcome screen's "Open": the file dialog opens in editor/maps
	s.click(537, 321); // its only track
	s.click(DialogOk.x, DialogOk.y);
	ASSERT_TRUE(waitFor(s, [&] { return grassInView(s) > 3000; })) << "the sample's grass";
}

//! A texture from the selector, found by a part of its name, for the button that opened it.
void chooseTexture(EditorSession& s, Point button, const std::string& search)
{
	s.click(button.x, button.y);
	s.click(SelectorSearch.x, SelectorSearch.y);
	s.key("ctrl+a");
	s.type(search);
	s.click(FirstThumb.x, FirstThumb.y);
}

void chooseNightCircuit(EditorSession& s)
{
	s.click(MusicButton.x, MusicButton.y);
	// the dialog's blue title bar
	const auto dialog = [&] {
		const SColor p = s.pixel(600, 245);
		return p.getBlue() > p.getRed() + 40;
	};
	ASSERT_TRUE(waitFor(s, dialog)) << "the music dialog";
	s.click(NightCircuit.x, NightCircuit.y);
	s.click(DialogOk.x, DialogOk.y);
	ASSERT_TRUE(waitFor(s, [&] { return !dialog(); })) << "the music dialog closes";
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
} // namespace

TEST(History, TheGroundTextureASkyFaceAndTheMusicAreUndoneAndRedoneInTurn)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(openSample(s));
	EXPECT_TRUE(buttonsShow(s, false, false)) << "a track just opened has nothing to undo";
	const int grass = grassInView(s);
	chooseTexture(s, GrassVary, "lava");
	ASSERT_TRUE(waitFor(s, [&] { return grassInView(s) < grass / 10; })) << "the grass became lava";
	EXPECT_TRUE(waitFor(s, [&] { return buttonsShow(s, true, false); })) << "the selector's choice can be undone";
	chooseTexture(s, SkyUp, "snow");
	ASSERT_TRUE(waitFor(s, [&] { return whitish(s.pixel(SkyUp.x, SkyUp.y)); })) << "the sky button shows snow";
	ASSERT_NO_FATAL_FAILURE(chooseNightCircuit(s));

	// the music, the sky face, the ground texture: each Ctrl+Z takes back one, newest first
	s.key("ctrl+z");
	pause(300);
	s.key("ctrl+z");
	EXPECT_TRUE(waitFor(s, [&] { return !whitish(s.pixel(SkyUp.x, SkyUp.y)); })) << "the sky button shows its old face";
	EXPECT_LT(grassInView(s), grass / 10) << "the ground texture is still lava";
	s.key("ctrl+z");
	EXPECT_TRUE(waitFor(s, [&] { return grassInView(s) > grass * 9 / 10 && greenish(s.pixel(GrassButton.x, GrassButton.y)); }))
		<< "the grass and its button are back";
	EXPECT_TRUE(waitFor(s, [&] { return buttonsShow(s, false, true); })) << "all three taken back, all three to redo";

	const std::string data = s.dataDir();
	ASSERT_NO_FATAL_FAILURE(answerReport(s, "ctrl+s"));
	const std::string saved = TempDir::read(data + "editor/maps/vandrel_valley");
	EXPECT_TRUE(has(saved, "grass2.jpg") && !has(saved, "lava.jpg")) << "the ground type's own texture";
	EXPECT_TRUE(has(saved, "summersky_t.jpg") && !has(saved, "snow.jpg")) << "the sky's own face";
	EXPECT_TRUE(has(saved, "Origin.music") && !has(saved, "Night_Circuit")) << "the track's own music";

	// Ctrl+Y brings all three back, in order
	for (int i = 0; i < 3; ++i)
	{
		s.key("ctrl+y");
		pause(300);
	}
	EXPECT_TRUE(waitFor(s, [&] { return grassInView(s) < grass / 10 && whitish(s.pixel(SkyUp.x, SkyUp.y)); }));
	EXPECT_TRUE(waitFor(s, [&] { return buttonsShow(s, true, false); })) << "nothing left to redo";
	ASSERT_NO_FATAL_FAILURE(answerReport(s, "ctrl+shift+s"));
	const std::string folder = data + "tracks/vandrel_valley/";
	EXPECT_TRUE(has(TempDir::read(folder + "materials.xml"), "splatting-texture-2=\"lava.jpg\""));
	EXPECT_TRUE(has(TempDir::read(folder + "scene.xml"), "<sky-box texture=\"snow.jpg summersky_b.jpg"));
	EXPECT_TRUE(has(TempDir::read(folder + "track.xml"), "Night_Circuit.music"));
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}

TEST(History, UndoAndRedoAreGreyedUntilThereIsSomethingToUndoOrRedo)
{
	// the middle of a new track's terrain, framed
	const Point Ground{523, 377};
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	toolbox_steps::tap(s, {702, 512}); // the welcome screen's "New"
	toolbox_steps::tap(s, {715, 465}); // the dialog's "Create"
	ASSERT_TRUE(waitFor(s, [&] { return sandy(s.pixel(Ground.x, Ground.y)); })) << "the new track";
	const int greyed = colourful(s, UndoButton, 18);
	EXPECT_EQ(greyed, 0) << "nothing to undo on a new track";
	EXPECT_TRUE(buttonsShow(s, false, false)) << "nor to redo";

	// the keys go through an empty history and say nothing
	const std::string out = s.stdoutText(), err = s.stderrText();
	s.key("ctrl+z");
	s.key("ctrl+y");
	pause(300);
	EXPECT_EQ(s.stdoutText(), out);
	EXPECT_EQ(s.stderrText(), err);

	toolbox_steps::tap(s, toolbox_steps::Spade);
	toolbox_steps::hold(s, Ground, 1, 400);
	ASSERT_TRUE(waitFor(s, [&] { return buttonsShow(s, true, false); }, 20, "undo-in-colour"))
		<< "the stroke can be undone, nothing is undone yet";
	EXPECT_GT(colourful(s, UndoButton, 18), 150) << "the blue arrow, against " << greyed << " pixels before";
	s.key("ctrl+z");
	EXPECT_TRUE(waitFor(s, [&] { return buttonsShow(s, false, true); }))
		<< "the stroke undone can be redone, and nothing is left to undo";
	s.key("ctrl+y");
	EXPECT_TRUE(waitFor(s, [&] { return buttonsShow(s, true, false); })) << "and redone, undone again";
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}
