/*
 * Runs the editor as a separate process on a virtual display and drives it from outside. A test
 * prepares the data folder and config under the temporary root, starts the program, then waits for
 * its window and its first drawn screen before sending input. Input goes through xdotool, while
 * closing and measuring the window use Xlib with the window ID that waitForWindow stored. Both
 * ways of taking a picture replace the one kept image, which pixel() reads.
 */
#include "EditorSession.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace irr;

namespace
{
void pause(int ms)
{
	std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
} // namespace

EditorSession::EditorSession(VirtualDisplay::Reset reset)
	: Display(1280, 720, reset), Images(NullDevice::defaultSize(), ELL_ERROR)
{
	Root.mkdir("home");
}

EditorSession::~EditorSession()
{
	// a black screen, a missing message or file is all the checks see of an editor
	// that something outside ended (the out-of-memory killer of a loaded machine)
	if (Program && !Program->running() && Program->endSignal() != 0 && !Signalled)
		std::fprintf(stderr, "the editor (pid %d) was ended by signal %d (%s) before the test let it go\n",
			static_cast<int>(Program->pid()), Program->endSignal(), strsignal(Program->endSignal()));
	// The program is ended here, while its display and temporary folder still exist; they are
	// members and go after this body.
	if (Program)
		Program->kill();
	if (Shot)
		Shot->drop();
}

std::string EditorSession::makeDataDir(const std::string& name) const
{
	Root.mkdir(name + "/textures");
	Root.mkdir(name + "/editor/xml");
	return Root / (name + "/");
}

std::string EditorSession::copyDemoData(const std::string& name) const
{
	std::filesystem::copy(VTE_DEMO_DATA, Root / name, std::filesystem::copy_options::recursive);
	return Root / (name + "/");
}

void EditorSession::writeConfig(const std::string& contents) const
{
	Root.write("home/.vdl-te/config.xml", contents);
}

std::string EditorSession::configText(const std::string& dataDir, core::dimension2du window)
{
	return "<config>\n  <data_dir path=\"" + dataDir + "\" />\n  <res x=\"" + std::to_string(window.Width)
		+ "\" y=\"" + std::to_string(window.Height) + "\" />\n</config>\n";
}

void EditorSession::writeRecent(const std::string& file) const
{
	Root.write("home/.vdl-te/recent.xml", "<files>\n  <file name=\"" + file + "\" />\n</files>\n");
}

std::map<std::string, std::string> EditorSession::displayEnv() const
{
	return {{"DISPLAY", Display.name()}};
}

void EditorSession::start(const std::string& cwd, const std::string& binary)
{
	Process::Options options;
	// The wrapper's words come first and the program's path last, so the wrapper receives the path
	// as its final argument.
	options.argv = Wrapper;
	options.argv.push_back(binary.empty() ? std::string(VTE_EDITOR_BINARY) : binary);
	options.env = displayEnv();
	// Only the program sees the override; xdotool and the screenshots keep using the session's own
	// display.
	if (UseOverride)
		options.env["DISPLAY"] = DisplayOverride;
	options.env["HOME"] = home();
#ifdef VTE_KEEP_MODULES
	options.env["LD_PRELOAD"] = VTE_KEEP_MODULES;
	// as for the tests themselves (scripts/test.sh): no record of dynamic TLS, whose
	// nonsense entries now and then crash the leak check at exit
	options.env["ASAN_OPTIONS"] = "detect_leaks=1:verify_asan_link_order=0:intercept_tls_get_addr=0";
	options.env["LSAN_OPTIONS"] = "suppressions=" VTE_LSAN_SUPPRESSIONS ":print_suppressions=0";
#endif
	options.cwd = cwd.empty() ? Root.path() : cwd;
	options.stdoutPath = Root / "stdout.txt";
	options.stderrPath = Root / "stderr.txt";
	Program = std::make_unique<Process>(options);
}

bool EditorSession::waitForWindow(double seconds)
{
	const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	while (std::chrono::steady_clock::now() < end)
	{
		const std::string out = Process::output(
			{"/usr/bin/xdotool", "search", "--onlyvisible", "--name", caption()}, displayEnv());
		std::istringstream lines(out);
		unsigned long id = 0;
		// Takes the first window ID listed. Empty output doesn't parse as a number, so the loop
		// tries again.
		if (lines >> id)
		{
			// closeWindow and windowSize work on this ID, so they need a successful wait first.
			Window = id;
			return true;
		}
		// A program that has already ended can't open a window, so the wait doesn't run to its
		// time-out.
		if (!running())
			return false;
		pause(100);
	}
	return false;
}

bool EditorSession::waitForFirstScreen(double seconds)
{
	// left of the welcome screen, which stands in the middle, and above the corner
	// view, which is a fifth of the window's width high
	const int x = 100, y = 300, tolerance = 2;
	const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	while (std::chrono::steady_clock::now() < end && running())
	{
		grab();
		const video::SColor p = pixel(x, y);
		// Each channel may be 128 to 132.
		if (std::abs(static_cast<int>(p.getRed()) - 130) <= tolerance
			&& std::abs(static_cast<int>(p.getGreen()) - 130) <= tolerance
			&& std::abs(static_cast<int>(p.getBlue()) - 130) <= tolerance)
			return true;
		pause(100);
	}
	return false;
}

void EditorSession::startOnDemoData(core::dimension2du window)
{
	// A folder the test has already prepared is kept, changes included.
	if (!std::filesystem::exists(dataDir()))
		copyDemoData();
	writeConfig(configText(dataDir(), window));
	startAgain();
}

void EditorSession::startAgain()
{
	start();
	ASSERT_TRUE(waitForWindow()) << stderrText();
	ASSERT_TRUE(waitForFirstScreen()) << "the first screen is drawn\n" << stderrText();
}

int EditorSession::waitForExit(double seconds)
{
	// Also -1 when nothing was started.
	return Program ? Program->wait(seconds) : -1;
}

void EditorSession::closeWindow()
{
	::Display* x = XOpenDisplay(Display.name().c_str());
	if (!x)
		throw std::runtime_error("can't open the test display");
	XEvent event = {};
	event.xclient.type = ClientMessage;
	event.xclient.window = Window;
	event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
	// Format 32 makes Xlib read the data as longs, so the atom goes into l[0] and the time into
	// l[1].
	event.xclient.format = 32;
	event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
	event.xclient.data.l[1] = CurrentTime;
	XSendEvent(x, Window, False, NoEventMask, &event);
	XFlush(x);
	XCloseDisplay(x);
}

core::dimension2du EditorSession::windowSize() const
{
	::Display* x = XOpenDisplay(Display.name().c_str());
	// A size of 0 x 0 stands for a failed query.
	if (!x)
		return core::dimension2du(0, 0);
	XWindowAttributes a;
	core::dimension2du size(0, 0);
	if (XGetWindowAttributes(x, Window, &a))
		size = core::dimension2du(static_cast<u32>(a.width), static_cast<u32>(a.height));
	XCloseDisplay(x);
	return size;
}

void EditorSession::signal(int number) const
{
	if (Program && Program->running())
	{
		// Set before the signal goes out, so the destructor doesn't report the end it causes as
		// unexpected.
		Signalled = true;
		::kill(Program->pid(), number);
	}
}

// What xdotool prints is discarded; a test sees the effect of its input only in the editor.
void EditorSession::xdotool(const std::vector<std::string>& args) const
{
	std::vector<std::string> argv = {"/usr/bin/xdotool"};
	argv.insert(argv.end(), args.begin(), args.end());
	Process::output(argv, displayEnv());
}

void EditorSession::click(int x, int y, int button) const
{
	// the click follows the move at once, as a quick hand's does: a pause between
	// them would hide a click lost in the frame of the move
	xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", std::to_string(button)});
	// Gives the editor time to handle the click before the test goes on.
	pause(100);
}

void EditorSession::key(const std::string& keys) const
{
	xdotool({"key", "--delay", "50", keys});
	pause(100);
}

void EditorSession::type(const std::string& text) const
{
	xdotool({"type", "--delay", "20", text});
	pause(100);
}

std::string EditorSession::screenshot(const std::string& name)
{
	const std::string path = Root / (name + ".png");
	Process::output({"/usr/bin/import", "-window", "root", path}, displayEnv());
	if (Shot)
		Shot->drop();
	// Null if the file can't be loaded; pixel() then answers with transparent black.
	Shot = Images.driver()->createImageFromFile(path.c_str());
	return path;
}

void EditorSession::grab()
{
	::Display* x = XOpenDisplay(Display.name().c_str());
	if (!x)
		return;
	XWindowAttributes root;
	XGetWindowAttributes(x, DefaultRootWindow(x), &root);
	XImage* shot = XGetImage(x, DefaultRootWindow(x), 0, 0, static_cast<unsigned>(root.width),
		static_cast<unsigned>(root.height), AllPlanes, ZPixmap);
	if (Shot)
		Shot->drop();
	// Cleared so that a failed capture leaves no pointer to the image just dropped.
	Shot = nullptr;
	if (shot)
	{
		const core::dimension2du size(static_cast<u32>(shot->width), static_cast<u32>(shot->height));
		Shot = Images.driver()->createImage(video::ECF_A8R8G8B8, size);
		u32* out = static_cast<u32*>(Shot->lock());
		// The X pixel supplies red, green and blue in its low 24 bits and the alpha is forced to
		// opaque: 0x828282 becomes 0xFF828282, the grey of 130 that waitForFirstScreen looks for.
		// Rows are written without padding, Width pixels apart.
		for (u32 py = 0; py < size.Height; ++py)
			for (u32 px = 0; px < size.Width; ++px)
				out[py * size.Width + px] = 0xFF000000u | static_cast<u32>(XGetPixel(shot, px, py));
		Shot->unlock();
	}
	if (shot)
		XDestroyImage(shot);
	XCloseDisplay(x);
}

video::SColor EditorSession::pixel(int x, int y) const
{
	// No picture, or a position outside it, gives alpha 0, which tells it apart from a pixel taken
	// by grab(), whose alpha is 255.
	if (!Shot || x < 0 || y < 0 || static_cast<u32>(x) >= Shot->getDimension().Width
		|| static_cast<u32>(y) >= Shot->getDimension().Height)
		return video::SColor(0, 0, 0, 0);
	return Shot->getPixel(static_cast<u32>(x), static_cast<u32>(y));
}

bool EditorSession::waitForPixel(int x, int y, video::SColor colour, double seconds, int tolerance)
{
	const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	while (std::chrono::steady_clock::now() < end)
	{
		screenshot();
		const video::SColor p = pixel(x, y);
		// The channels are unsigned, so they are made int before subtracting; otherwise 128 - 130
		// would wrap to a huge number. With a tolerance of 2, 128 matches 130 and 127 doesn't.
		auto near = [&](u32 a, u32 b) { return static_cast<int>(a) - static_cast<int>(b) <= tolerance
			&& static_cast<int>(b) - static_cast<int>(a) <= tolerance; };
		if (near(p.getRed(), colour.getRed()) && near(p.getGreen(), colour.getGreen())
			&& near(p.getBlue(), colour.getBlue()))
			return true;
		// Checked after the comparison, so a matching picture counts even if the program has just
		// ended.
		if (!running())
			return false;
		pause(200);
	}
	return false;
}
