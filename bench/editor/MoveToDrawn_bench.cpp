// How soon the real editor shows a mouse move: the program started on the demo data
// under the display in $DISPLAY with the sample open and the Spade taken, the pointer
// moved over the terrain with nothing held after the editor has settled, and the
// screen read until the brush's red outline stands at the new place. Each iteration
// is one move; the counters give the moves' least, middle and longest time, the
// editor's own frame time on this machine (measured while a flying key is held, so
// that it draws frame after frame) and the middle move in those frames.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

void pause(int ms)
{
	std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void run(const std::vector<std::string>& args)
{
	const pid_t pid = fork();
	if (pid == 0)
	{
		std::vector<char*> argv;
		for (const std::string& a : args)
			argv.push_back(const_cast<char*>(a.c_str()));
		argv.push_back(nullptr);
		execvp(argv[0], argv.data());
		_exit(127);
	}
	waitpid(pid, nullptr, 0);
}

//! A fingerprint of the pixels in a square around (x, y) of the screen.
unsigned long long patchHash(Display* display, int x, int y, int half)
{
	XImage* image = XGetImage(display, DefaultRootWindow(display), x - half, y - half, 2 * half, 2 * half,
		AllPlanes, ZPixmap);
	if (!image)
		return 0;
	unsigned long long hash = 1469598103934665603ull;
	for (int j = 0; j < 2 * half; j += 2)
		for (int i = 0; i < 2 * half; i += 2)
			hash = (hash ^ XGetPixel(image, i, j)) * 1099511628211ull;
	XDestroyImage(image);
	return hash;
}

//! The editor's own frame time: with a flying key held it draws frame after frame,
//! each one moving the view; the mean time between two changed pictures.
double frameMs(Display* display)
{
	run({"xdotool", "keydown", "w"});
	pause(300);
	unsigned long long last = patchHash(display, 500, 400, 60);
	int changes = 0;
	const Clock::time_point start = Clock::now();
	while (Clock::now() - start < std::chrono::milliseconds(1500))
	{
		const unsigned long long now = patchHash(display, 500, 400, 60);
		changes += now != last ? 1 : 0;
		last = now;
	}
	run({"xdotool", "keyup", "w"});
	return changes > 0 ? 1500.0 / changes : 1500.0;
}

//! Red outline pixels in a square around (x, y) of the screen.
int redAround(Display* display, int x, int y, int half)
{
	XImage* image = XGetImage(display, DefaultRootWindow(display), x - half, y - half, 2 * half, 2 * half,
		AllPlanes, ZPixmap);
	if (!image)
		return 0;
	int red = 0;
	for (int j = 0; j < 2 * half; j += 2)
		for (int i = 0; i < 2 * half; i += 2)
		{
			const unsigned long p = XGetPixel(image, i, j);
			const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
			red += r > 200 && g < 70 && b < 70 ? 1 : 0;
		}
	XDestroyImage(image);
	return red;
}

void MoveToDrawn(benchmark::State& state)
{
	if (!std::getenv("DISPLAY"))
	{
		state.SkipWithError("needs an X display (scripts/bench.sh starts one)");
		return;
	}
	const std::filesystem::path home = std::filesystem::temp_directory_path() / "vte-bench-move";
	std::filesystem::remove_all(home);
	std::filesystem::create_directories(home / ".vdl-te");
	std::ofstream(home / ".vdl-te/config.xml")
		<< "<config>\n  <data_dir path=\"" << VTE_DEMO_DATA << "/\" />\n  <res x=\"1280\" y=\"720\" />\n</config>\n";
	std::ofstream(home / ".vdl-te/recent.xml") << "<files>\n  <file name=\"vandrel_valley\" />\n</files>\n";
	const pid_t editor = fork();
	if (editor == 0)
	{
		setenv("HOME", home.c_str(), 1);
		if (chdir(home.c_str()) != 0)
			_exit(126);
		std::freopen("/dev/null", "w", stdout);
		std::freopen("/dev/null", "w", stderr);
		execl(VTE_EDITOR_BINARY, VTE_EDITOR_BINARY, nullptr);
		_exit(127);
	}
	pause(4000);
	// the welcome screen's first recent track, "Open Selected", then the Spade
	run({"xdotool", "mousemove", "560", "318", "click", "1"});
	run({"xdotool", "mousemove", "640", "470", "click", "1"});
	pause(4000);
	run({"xdotool", "mousemove", "1085", "380", "click", "1"});
	Display* display = XOpenDisplay(nullptr);
	// two places over the sample's grass, far enough apart that the outlines don't meet
	const int spots[2][2] = {{420, 330}, {700, 420}};
	const int half = 70;
	XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, spots[0][0], spots[0][1]);
	XSync(display, False);
	int next = 1;
	std::vector<double> took;
	for (auto _ : state)
	{
		const int* to = spots[next];
		// the editor settles after the last move: then it draws again only for input
		pause(1800);
		const Clock::time_point start = Clock::now();
		XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, to[0], to[1]);
		XFlush(display);
		double seconds = 1.0;
		while (Clock::now() - start < std::chrono::seconds(1))
			if (redAround(display, to[0], to[1], half) > 8)
			{
				seconds = std::chrono::duration<double>(Clock::now() - start).count();
				break;
			}
		state.SetIterationTime(seconds);
		took.push_back(seconds * 1000.0);
		next = 1 - next;
	}
	const double frame = frameMs(display);
	XCloseDisplay(display);
	kill(editor, SIGTERM);
	waitpid(editor, nullptr, 0);
	std::filesystem::remove_all(home);
	if (took.empty())
		return;
	std::sort(took.begin(), took.end());
	state.counters["min_ms"] = took.front();
	state.counters["median_ms"] = took[took.size() / 2];
	state.counters["max_ms"] = took.back();
	state.counters["frame_ms"] = frame;
	state.counters["median_frames"] = took[took.size() / 2] / frame;
}
BENCHMARK(MoveToDrawn)->Iterations(12)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
