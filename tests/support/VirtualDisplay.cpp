#include "VirtualDisplay.h"

#include "Process.h"
#include "TempDir.h"

#include <X11/Xlib.h>

#include <chrono>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

VirtualDisplay::VirtualDisplay(int width, int height, Reset reset)
{
	// Xvfb picks a free display number and writes it to the pipe given by -displayfd
	int fds[2];
	if (pipe(fds) != 0)
		throw std::runtime_error("pipe failed");
	const std::string fdPath = "/dev/fd/" + std::to_string(fds[1]);
	Process::Options options;
	options.argv = {"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
		std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"};
	// without -noreset the server resets whenever its last client leaves and refuses
	// connections meanwhile; xdotool and the screenshots come and go between the editor's starts
	if (reset == Reset::Never)
		options.argv.push_back("-noreset");
	Server = std::make_unique<Process>(options);
	close(fds[1]);
	std::string number;
	char c = 0;
	const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
	fcntl(fds[0], F_SETFL, O_NONBLOCK);
	while (std::chrono::steady_clock::now() < end)
	{
		const ssize_t n = read(fds[0], &c, 1);
		if (n == 1)
		{
			if (c == '\n')
				break;
			number += c;
		}
		else if (n == 0 || !Server->running())
			break;
		else
			std::this_thread::sleep_for(std::chrono::milliseconds(10));
	}
	close(fds[0]);
	if (number.empty())
		throw std::runtime_error("Xvfb did not start");
	Name = ":" + number;
	for (int i = 0; i < 100; ++i)
	{
		if (Display* x = XOpenDisplay(Name.c_str()))
		{
			XCloseDisplay(x);
			return;
		}
		std::this_thread::sleep_for(std::chrono::milliseconds(50));
	}
	throw std::runtime_error("Xvfb does not answer on " + Name);
}

VirtualDisplay::~VirtualDisplay() = default;
