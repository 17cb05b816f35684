// The extra panel's terrain pictures through the real program: a grey picture typed
// into the import dialog becomes the ground at once, undo takes it back, and the
// exports land in the maps folder; a colour picture becomes the paint. With
// $VTE_PICTURES_DIR set the screenshot of the imported ground is kept there.
#include "EditorSession.h"
#include "Pictures.h"
#include "PngFiles.h"
#include "ScreenLooks.h"
#include "ToolBoxSteps.h"

#include "images/PngImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

using namespace toolbox_steps;

namespace
{
const Point ImportHeights{px(125), py(172)}, ExportHeights{px(125), py(207)}, ImportPaint{px(125), py(242)},
	ExportPaint{px(125), py(277)};
//! the engine's file dialog, 350 x 250, centred: its path box, its "OK", the foot of its list
const Point DialogPathBox{600, 275}, DialogOk{770, 275}, DialogList{600, 450};

bool whitish(SColor p) { return p.getRed() > 230 && p.getGreen() > 230 && p.getBlue() > 230; }

//! Waits until the editor has said the line on standard output.
bool waitForLine(EditorSession& s, const std::string& line, double seconds = 30)
{
	const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	while (std::chrono::steady_clock::now() < end && s.running())
	{
		if (s.stdoutText().find(line) != std::string::npos)
			return true;
		pause(100);
	}
	return s.stdoutText().find(line) != std::string::npos;
}

//! Hills and hollows from black to white, steep enough for the light to show them.
std::string hills()
{
	std::vector<irr::u8> greys;
	for (int y = 0; y < 64; ++y)
		for (int x = 0; x < 64; ++x)
			greys.push_back(static_cast<irr::u8>(
				127.5 + 127. * std::sin(x * 0.45) * std::cos(y * 0.35)));
	return png_files::pngBytes(64, 64, 8, PNG_COLOR_TYPE_GRAY, greys);
}

//! Opens an import dialog from its button and types the path into its box.
void typeIntoDialog(EditorSession& s, Point button, const std::string& path)
{
	tap(s, button);
	ASSERT_TRUE(waitFor(s, [&] { return whitish(s.pixel(DialogList.x, DialogList.y)); }, 20, "dialog"))
		<< "the import dialog opens";
	tap(s, DialogPathBox);
	s.key("ctrl+a");
	s.type(path);
}

//! Dismisses the message and waits until its "Ok", a light grey button, is gone.
void dismissMessage(EditorSession& s)
{
	tap(s, MessageOk);
	ASSERT_TRUE(waitFor(s, [&] {
		const SColor p = s.pixel(MessageOk.x, MessageOk.y);
		const bool buttonGrey = p.getRed() > 150 && std::abs(int(p.getRed()) - int(p.getBlue())) < 12
			&& std::abs(int(p.getGreen()) - int(p.getBlue())) < 12;
		return !buttonGrey;
	})) << "the message goes";
}
} // namespace

TEST(TerrainImages, AGreyPictureBecomesTheGroundUndoTakesItBackAndTheExportsLandInTheMaps)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	ASSERT_NO_FATAL_FAILURE(newSmallTrack(s));
	const std::string ground = s.root().write("hills.png", hills());
	tap(s, ExtraTab);
	moveTo(s, {1150, 712});
	// the extra panel's plain grey buttons where the terrain panel shows the grass
	ASSERT_TRUE(waitFor(s, [&] {
		const SColor p = s.pixel(ImportHeights.x, ImportHeights.y);
		return std::abs(int(p.getRed()) - int(p.getGreen())) < 8 && std::abs(int(p.getGreen()) - int(p.getBlue())) < 8;
	})) << "the extra panel shows";
	s.screenshot("flat");
	const std::vector<SColor> flat = look(s, NewTerrain, 4);
	const Area top{NewTerrain.left, NewTerrain.top, NewTerrain.right, NewTerrain.top + 40};
	const Area foot{NewTerrain.left, NewTerrain.bottom - 40, NewTerrain.right, NewTerrain.bottom};
	const std::vector<SColor> sandTop = look(s, top, 4), sandFoot = look(s, foot, 4);

	// Enter takes the typed path
	ASSERT_NO_FATAL_FAILURE(typeIntoDialog(s, ImportHeights, ground));
	s.key("Return");
	ASSERT_TRUE(waitForLine(s, "Heights imported from " + ground)) << s.stdoutText() << s.stderrText();
	ASSERT_NO_FATAL_FAILURE(dismissMessage(s));
	moveTo(s, {1150, 712});
	ASSERT_TRUE(waitFor(s, [&] { return differing(look(s, NewTerrain, 4), flat, 30) > 200; }, 20, "imported"))
		<< "the hills show as the light falls on them";
	EXPECT_TRUE(keepPicture(s.root() / "imported.png", "terrain-heights-imported"));

	s.key("ctrl+z");
	EXPECT_TRUE(waitFor(s, [&] { return differing(look(s, NewTerrain, 4), flat, 30) < 20; }))
		<< "undo flattens the ground again";
	s.key("ctrl+y");
	EXPECT_TRUE(waitFor(s, [&] { return differing(look(s, NewTerrain, 4), flat, 30) > 200; }))
		<< "redo brings the hills back";

	tap(s, ExportHeights);
	const std::string heights = s.dataDir() + "editor/maps/file_name_heights.png";
	ASSERT_TRUE(waitForLine(s, "Heights exported to " + heights)) << s.stdoutText();
	// the hills reach from below the ring's height to above it
	EXPECT_NE(std::string::npos, s.stdoutText().find("black is height -2.")) << s.stdoutText();
	EXPECT_NE(std::string::npos, s.stdoutText().find("white is height 2.")) << s.stdoutText();
	PngImage image;
	std::string error;
	ASSERT_TRUE(PngImage::readFile(heights, PngImage::Form::Grey16, image, error)) << error;
	EXPECT_EQ(100u, image.width);
	EXPECT_EQ(100u, image.height);
	ASSERT_NO_FATAL_FAILURE(dismissMessage(s));

	// "OK" takes the typed path: ground type 1 in the picture's upper third, none in its lower third
	std::vector<irr::u8> dirtAtTop(2 * 4 * 3, 0);
	for (int i = 0; i < 4; ++i)
		dirtAtTop[3 * i] = 255;
	const std::string dirt = s.root().write("dirt.png", png_files::pngBytes(2, 4, 8, PNG_COLOR_TYPE_RGB, dirtAtTop));
	s.key("ctrl+z");
	EXPECT_TRUE(waitFor(s, [&] { return differing(look(s, NewTerrain, 4), flat, 30) < 20; }));
	ASSERT_NO_FATAL_FAILURE(typeIntoDialog(s, ImportPaint, dirt));
	tap(s, DialogOk);
	ASSERT_TRUE(waitForLine(s, "Paint imported from " + dirt)) << s.stdoutText() << s.stderrText();
	ASSERT_NO_FATAL_FAILURE(tap(s, MessageOk));
	moveTo(s, {1150, 712});
	// the view from above shows the picture the right way up
	EXPECT_TRUE(waitFor(s, [&] { return differing(look(s, top, 4), sandTop, 30) > 300; }, 20, "dirt"))
		<< "the sand gives way to dirt at the top";
	EXPECT_LT(differing(look(s, foot, 4), sandFoot, 30), 30) << "and stays at the foot";

	tap(s, ExportPaint);
	const std::string paint = s.dataDir() + "editor/maps/file_name_paint.png";
	ASSERT_TRUE(waitForLine(s, "Paint exported to " + paint)) << s.stdoutText();
	ASSERT_TRUE(PngImage::readFile(paint, PngImage::Form::Rgba8, image, error)) << error;
	EXPECT_EQ(1024u, image.width);
	EXPECT_EQ((std::vector<irr::u8>{255, 0, 0, 255}), std::vector<irr::u8>(image.rgba.begin(), image.rgba.begin() + 4));
}
