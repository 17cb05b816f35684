#ifndef VTE_TESTS_VIRTUALDISPLAY_H
#define VTE_TESTS_VIRTUALDISPLAY_H

#include <memory>
#include <string>

class Process;

//! A private Xvfb server for one test, so screenshots show only that test's window.
class VirtualDisplay
{
public:
	explicit VirtualDisplay(int width = 1280, int height = 720);
	~VirtualDisplay();

	//! The value for $DISPLAY, such as ":93".
	const std::string& name() const { return Name; }

private:
	std::unique_ptr<Process> Server;
	std::string Name;
};

#endif
