#ifndef VTE_TESTS_E2E_ROADPANELSTEPS_H
#define VTE_TESTS_E2E_ROADPANELSTEPS_H

// Where the road page of the tool box stands in a 1280 x 720 editor window, the
// steps a designer takes around it, and the saved track read back.
#include "EditorSession.h"

#include "base/ObjectIds.h"
#include "roads/CheckLineList.h"
#include "terrain/Sky.h"
#include "track/Track.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace road_steps
{
using irr::video::SColor;

//! the road panel window's top-left corner on screen: the tool box's 250-pixel
//! column at the right edge, its panel windows below the tab buttons
const int PanelX = 1030, PanelY = 100;
inline int px(int x) { return PanelX + x; }
inline int py(int y) { return PanelY + y; }

struct Point
{
	int x, y;
};
const Point RoadTab{1155, 75};
//! the message window's "Ok" when it stands alone, and a spot of its background
const Point MessageOk{640, 404}, MessageBackground{530, 300};

inline void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

inline int colourDistance(SColor a, SColor b)
{
	return std::abs(static_cast<int>(a.getRed()) - static_cast<int>(b.getRed()))
		+ std::abs(static_cast<int>(a.getGreen()) - static_cast<int>(b.getGreen()))
		+ std::abs(static_cast<int>(a.getBlue()) - static_cast<int>(b.getBlue()));
}

//! Starts the editor at 1280 x 720 on the data folder and waits for its first frames.
inline void startOn(EditorSession& s, const std::string& data)
{
	s.writeConfig("<config>\n  <data_dir path=\"" + data + "\" />\n  <res x=\"1280\" y=\"720\" />\n</config>\n");
	s.start();
	ASSERT_TRUE(s.waitForWindow()) << s.stderrText();
	ASSERT_TRUE(s.waitForPixel(300, 300, SColor(255, 130, 130, 130))) << s.stderrText();
}

//! The welcome screen's "New", then the dialog's "Create": a small track called
//! file_name, its sandy terrain in the middle of the view.
inline void newSmallTrack(EditorSession& s)
{
	s.click(702, 512);
	s.click(715, 465);
	bool shown = false;
	for (int i = 0; i < 50 && !shown; ++i)
	{
		s.screenshot("new-track");
		const SColor p = s.pixel(716, 300);
		shown = p.getRed() > p.getBlue() + 40;
	}
	ASSERT_TRUE(shown) << s.stderrText();
}

//! A click in the 3D view as a person makes it, the button down for a moment.
inline void viewClick(EditorSession& s, Point at, int button = 1)
{
	s.xdotool({"mousemove", "--sync", std::to_string(at.x), std::to_string(at.y), "mousedown", std::to_string(button)});
	pause(120);
	s.xdotool({"mouseup", std::to_string(button)});
	pause(100);
}

//! Drags a scroll bar from its thumb to beyond one end.
inline void dragBarToEnd(EditorSession& s, int thumbX, int y, bool right)
{
	s.xdotool({"mousemove", "--sync", std::to_string(thumbX), std::to_string(y), "mousedown", "1", "mousemove",
		"--sync", right ? "1279" : "1040", std::to_string(y), "mouseup", "1"});
	pause(100);
}

//! Replaces the text of an edit box with what the designer types.
inline void typeInto(EditorSession& s, Point box, const std::string& text)
{
	s.click(box.x, box.y);
	s.key("ctrl+a");
	s.type(text);
}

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
	bool gone = false;
	for (int i = 0; i < 100 && !gone; ++i)
	{
		s.screenshot("saved");
		gone = colourDistance(s.pixel(MessageBackground.x, MessageBackground.y), report) > 9;
	}
	ASSERT_TRUE(gone) << "the report closes";
}

//! A track file the editor wrote, read back with the editor's own loader on the
//! null driver, with the data folder mounted as the editor mounts it.
class SavedRoads
{
public:
	SavedRoads(const std::string& dataDir, const std::string& file)
	{
		using namespace irr;
		device = createDevice(video::EDT_NULL, core::dimension2du(1280, 720));
		device->getLogger()->setLogLevel(ELL_NONE);
		io::IFileSystem* fs = device->getFileSystem();
		for (const std::string& folder : {dataDir + "textures", dataDir + "editor/xml", dataDir, dataDir + "editor"})
			fs->addFileArchive(folder.c_str(), false, false, io::EFAT_FOLDER);
		lines.reset(new CheckLineList(device->getSceneManager()));
		Track::LoadReport report;
		loaded.reset(new Track(device->getSceneManager(), file.c_str(), lines.get(), report));
		delete report.sky;
	}
	~SavedRoads()
	{
		loaded.reset();
		lines.reset();
		resetObjectIds();
		device->drop();
	}
	SavedRoads(const SavedRoads&) = delete;
	SavedRoads& operator=(const SavedRoads&) = delete;

	bool valid() const { return loaded && loaded->isValid(); }
	const Track* track() const { return loaded.get(); }
	const CheckLineList* checkLines() const { return lines.get(); }

private:
	irr::IrrlichtDevice* device = nullptr;
	std::unique_ptr<CheckLineList> lines;
	std::unique_ptr<Track> loaded;
};
} // namespace road_steps

#endif
