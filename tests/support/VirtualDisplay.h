#ifndef VTE_TESTS_VIRTUALDISPLAY_H
#define VTE_TESTS_VIRTUALDISPLAY_H

#include <memory>
#include <string>

class Process;

//! A private Xvfb server for one test, so screenshots show only that test's window.
class VirtualDisplay
{
public:
	//! How the server behaves when its last client disconnects.
	enum class Reset
	{
		//! it keeps running as it is (Xvfb -noreset), which the tests' scripts use
		Never,
		//! it resets and refuses connections for a moment, as a plain Xvfb does
		WhenLastClientLeaves,
	};

	explicit VirtualDisplay(int width = 1280, int height = 720, Reset reset = Reset::Never);
	~VirtualDisplay();

	//! The value for $DISPLAY, such as ":93".
	const std::string& name() const { return Name; }

private:
	std::unique_ptr<Process> Server;
	std::string Name;
};

#endif
