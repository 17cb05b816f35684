// How much CPU the real editor uses while nobody touches it: the program started on
// the demo data under the display in $DISPLAY, left alone for ten seconds on the
// welcome screen, and again with the sample track open in the top-down view.
// Reported as cores (CPU seconds per second) in the counter "cores".
#include <benchmark/benchmark.h>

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

namespace
{
//! user + system CPU of a process so far, in seconds (from /proc)
double cpuSeconds(pid_t pid)
{
	std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
	std::string field;
	unsigned long long utime = 0, stime = 0;
	for (int i = 1; i <= 15 && stat >> field; ++i)
	{
		if (i == 14)
			utime = std::stoull(field);
		if (i == 15)
			stime = std::stoull(field);
	}
	return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void run(const char* program, const std::vector<std::string>& args)
{
	const pid_t pid = fork();
	if (pid == 0)
	{
		std::vector<char*> argv{const_cast<char*>(program)};
		for (const std::string& a : args)
			argv.push_back(const_cast<char*>(a.c_str()));
		argv.push_back(nullptr);
		execvp(program, argv.data());
		_exit(127);
	}
	int status = 0;
	waitpid(pid, &status, 0);
}

void pause(int ms)
{
	std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void IdleEditor(benchmark::State& state, bool sampleOpen)
{
	if (!std::getenv("DISPLAY"))
	{
		state.SkipWithError("needs an X display (scripts/bench.sh starts one)");
		return;
	}
	const std::filesystem::path home = std::filesystem::temp_directory_path() / "vte-bench-idle";
	std::filesystem::remove_all(home);
	std::filesystem::create_directories(home / ".vdl-te");
	std::ofstream(home / ".vdl-te/config.xml")
		<< "<config>\n  <data_dir path=\"" << VTE_DEMO_DATA << "/\" />\n  <res x=\"1280\" y=\"720\" />\n</config>\n";
	std::ofstream(home / ".vdl-te/recent.xml") << "<files>\n  <file name=\"vandrel_valley\" />\n</files>\n";
	for (auto _ : state)
	{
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
		if (sampleOpen)
		{
			// the welcome screen's first recent track, then "Open Selected"
			run("xdotool", {"mousemove", "560", "318", "click", "1"});
			run("xdotool", {"mousemove", "640", "470", "click", "1"});
			pause(4000);
			run("xdotool", {"mousemove", "500", "400"});
		}
		pause(2500); // the GUI settles after the last input
		const double before = cpuSeconds(editor);
		const auto start = std::chrono::steady_clock::now();
		pause(10000);
		const double cores = (cpuSeconds(editor) - before)
			/ std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		state.SetIterationTime(10.0);
		state.counters["cores"] = cores;
		kill(editor, SIGTERM);
		waitpid(editor, nullptr, 0);
	}
	std::filesystem::remove_all(home);
}

void IdleEditor_WelcomeScreen(benchmark::State& s) { IdleEditor(s, false); }
void IdleEditor_SampleTopDown(benchmark::State& s) { IdleEditor(s, true); }
BENCHMARK(IdleEditor_WelcomeScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(IdleEditor_SampleTopDown)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
} // namespace
