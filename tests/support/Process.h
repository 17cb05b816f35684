#ifndef VTE_TESTS_PROCESS_H
#define VTE_TESTS_PROCESS_H

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

//! A child program started without a shell, its output going to files.
class Process
{
public:
	struct Options
	{
		std::vector<std::string> argv;
		std::map<std::string, std::string> env; //!< added to (or replacing in) this process's environment
		std::string cwd;
		std::string stdoutPath = "/dev/null";
		std::string stderrPath = "/dev/null";
	};

	explicit Process(const Options& options);
	~Process(); //!< kills the child if it still runs

	bool running();
	//! Waits up to `seconds`; the exit status, or -1 on a time-out or a signal.
	int wait(double seconds);
	void kill();
	pid_t pid() const { return Pid; }
	//! The signal that ended the child, once `running` saw it end; 0 if none did.
	int endSignal() const { return EndSignal; }

	//! Runs a program to its end and returns what it printed on stdout.
	static std::string output(const std::vector<std::string>& argv,
		const std::map<std::string, std::string>& env = {}, int* status = nullptr);

private:
	pid_t Pid = -1;
	bool Reaped = false;
	int Status = -1;
	int EndSignal = 0;
};

#endif
