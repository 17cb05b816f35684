#ifndef VTE_TESTS_EDITORSESSION_H
#define VTE_TESTS_EDITORSESSION_H

#include "NullDevice.h"
#include "Process.h"
#include "TempDir.h"
#include "VirtualDisplay.h"

#include <irrlicht.h>

#include <memory>
#include <string>

//! The real editor under its own virtual display, with a temporary HOME and a
//! temporary data folder, driven with xdotool as a person would.
class EditorSession
{
public:
	explicit EditorSession(VirtualDisplay::Reset reset = VirtualDisplay::Reset::Never);
	~EditorSession();

	TempDir& root() { return Root; }
	std::string home() const { return Root / "home"; }
	//! The data folder, with a trailing separator.
	std::string dataDir() const { return Root / "data/"; }
	//! Makes, under the session's folder, the smallest data folder the editor starts
	//! on (textures, editor/xml); returns its path with a trailing separator.
	std::string makeDataDir(const std::string& name = "data") const;
	//! Copies the built demo data folder under the session's folder; returns its
	//! path with a trailing separator.
	std::string copyDemoData(const std::string& name = "data") const;
	//! Writes $HOME/.vdl-te/config.xml.
	void writeConfig(const std::string& contents) const;
	//! The settings file the editor itself writes for the data folder and the window size.
	static std::string configText(const std::string& dataDir, irr::core::dimension2du window);
	//! Writes $HOME/.vdl-te/recent.xml listing the one track file.
	void writeRecent(const std::string& file) const;

	//! The next start gives the program this $DISPLAY instead of the session's own
	//! (empty: none at all).
	void useDisplay(const std::string& name) { DisplayOverride = name; UseOverride = true; }
	//! The next starts run the program under this command, the program's path after
	//! its last word (as `unshare ... sh -c '...; exec "$@"' sh` takes it); empty: none.
	void useWrapper(const std::vector<std::string>& command) { Wrapper = command; }
	//! Starts the program; `binary` defaults to the built editor.
	void start(const std::string& cwd = "", const std::string& binary = "");
	//! Waits for the editor's window (by caption); false after a time-out.
	bool waitForWindow(double seconds = 30);
	//! Grabs the screen until the editor's first screen is drawn: the view's
	//! background grey left of the welcome screen, in a window of any size from
	//! 640 x 480 up. False after the time-out or once the program has ended.
	bool waitForFirstScreen(double seconds = 30);
	//! The usual start of a test: the demo data copied to dataDir() (unless the
	//! test has copied it already, to change it first), config.xml naming it for a
	//! window of the size, the program started, its window found and its first
	//! screen drawn. Fails fatally on the way: call it in ASSERT_NO_FATAL_FAILURE.
	void startOnDemoData(irr::core::dimension2du window = irr::core::dimension2du(1280, 720));
	//! Starts the program again, on the settings the last run left, and waits for
	//! its window and first screen as startOnDemoData does.
	void startAgain();
	//! Waits until the program ends; its exit status, or -1 after a time-out.
	int waitForExit(double seconds = 30);
	bool running() { return Program && Program->running(); }
	//! The program's process, or -1 before it starts.
	pid_t pid() const { return Program ? Program->pid() : -1; }

	//! Closes the window the way a window manager's close button does.
	void closeWindow();
	//! Sends the program a signal, as a logout or a kill would.
	void signal(int number) const;
	irr::core::dimension2du windowSize() const;

	void xdotool(const std::vector<std::string>& args) const;
	//! The move to (x, y) and the click there in one go, as `xdotool mousemove X Y click 1`.
	void click(int x, int y, int button = 1) const;
	void key(const std::string& keys) const;
	void type(const std::string& text) const;

	//! Takes a screenshot of the whole screen and keeps it for `pixel`; returns its path.
	std::string screenshot(const std::string& name = "screen");
	irr::video::SColor pixel(int x, int y) const;
	//! A screenshot straight from the X server, fast enough to take many a second;
	//! kept for `pixel` like `screenshot`'s.
	void grab();
	//! Polls screenshots until the pixel has the colour (each channel within `tolerance`).
	bool waitForPixel(int x, int y, irr::video::SColor colour, double seconds = 20, int tolerance = 2);

	std::string stdoutText() const { return TempDir::read(Root / "stdout.txt"); }
	std::string stderrText() const { return TempDir::read(Root / "stderr.txt"); }

	static std::string caption() { return "Vandrel Track Editor Beta v0.03"; }

private:
	std::map<std::string, std::string> displayEnv() const;

	TempDir Root;
	VirtualDisplay Display;
	std::string DisplayOverride;
	bool UseOverride = false;
	std::vector<std::string> Wrapper;
	std::unique_ptr<Process> Program;
	//! the test sent the editor a signal: its end by one is no surprise
	mutable bool Signalled = false;
	unsigned long Window = 0;
	//! reads the screenshots
	NullDevice Images;
	irr::video::IImage* Shot = nullptr;
};

#endif
