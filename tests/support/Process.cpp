/*
 * Runs a program by fork and execve and follows it to its end. running() is the hub: it collects
 * an ended child and stores its status and signal, wait() polls it, and kill() asks it first, so a
 * collected pid is neither signalled nor waited for again. output() wraps this for one-off
 * commands, with a temporary file for stdout.
 */
#include "Process.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "TempDir.h"

extern char** environ;

namespace
{
std::vector<std::string> mergedEnvironment(const std::map<std::string, std::string>& extra)
{
	// Keyed by name, so an extra variable replaces an inherited one instead of appearing twice.
	std::map<std::string, std::string> all;
	for (char** e = environ; *e; ++e)
	{
		const std::string entry(*e);
		const auto eq = entry.find('=');
		if (eq != std::string::npos)
			all[entry.substr(0, eq)] = entry.substr(eq + 1);
	}
	for (const auto& kv : extra)
		all[kv.first] = kv.second;
	std::vector<std::string> list;
	for (const auto& kv : all)
		list.push_back(kv.first + "=" + kv.second);
	return list;
}

std::vector<char*> pointers(std::vector<std::string>& strings)
{
	// The pointers lead into `strings`, which must stay alive and unchanged until execve; the
	// closing null ends the list.
	std::vector<char*> p;
	for (auto& s : strings)
		p.push_back(&s[0]);
	p.push_back(nullptr);
	return p;
}
} // namespace

Process::Process(const Options& options)
{
	// Built before the fork, so the child goes to execve without allocating memory.
	std::vector<std::string> args = options.argv;
	std::vector<std::string> env = mergedEnvironment(options.env);
	std::vector<char*> argv = pointers(args);
	std::vector<char*> envp = pointers(env);
	Pid = fork();
	if (Pid < 0)
		throw std::runtime_error("fork failed");
	if (Pid == 0)
	{
		const int out = open(options.stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		const int err = open(options.stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		const int in = open("/dev/null", O_RDONLY);
		if (out >= 0)
			dup2(out, 1);
		if (err >= 0)
			dup2(err, 2);
		if (in >= 0)
			dup2(in, 0);
		// A process group of its own lets kill() reach the child's own children through the
		// negative pid.
		setpgid(0, 0);
		if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0)
			_exit(126);
		execve(argv[0], argv.data(), envp.data());
		// Reached only when execve fails; _exit skips the exit handlers and buffered output
		// inherited from the parent.
		_exit(127);
	}
}

Process::~Process()
{
	kill();
}

bool Process::running()
{
	if (Reaped || Pid <= 0)
		return false;
	int status = 0;
	if (waitpid(Pid, &status, WNOHANG) == Pid)
	{
		Reaped = true;
		// An end by signal leaves -1 here, the same value wait() gives for a time-out; endSignal()
		// tells them apart.
		Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
		EndSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
		return false;
	}
	return true;
}

int Process::wait(double seconds)
{
	const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	while (running())
	{
		if (std::chrono::steady_clock::now() > end)
			return -1;
		std::this_thread::sleep_for(std::chrono::milliseconds(20));
	}
	return Status;
}

void Process::kill()
{
	if (running())
	{
		::kill(-Pid, SIGKILL);
		::kill(Pid, SIGKILL);
		int status = 0;
		// Blocks until the killed child is collected, so no zombie remains.
		waitpid(Pid, &status, 0);
		Reaped = true;
	}
}

std::string Process::output(const std::vector<std::string>& argv,
	const std::map<std::string, std::string>& env, int* status)
{
	TempDir dir;
	Options options;
	options.argv = argv;
	options.env = env;
	options.stdoutPath = dir / "out";
	Process p(options);
	// After a time-out rc is -1, the text printed so far is returned, and p's destructor kills the
	// child.
	const int rc = p.wait(60);
	if (status)
		*status = rc;
	return TempDir::read(dir / "out");
}
