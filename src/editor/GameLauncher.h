#ifndef VTE_EDITOR_GAMELAUNCHER_H
#define VTE_EDITOR_GAMELAUNCHER_H

#include "editor/OutputTail.h"

#include <string>
#include <sys/types.h>
#include <vector>

//! Starts the game on a track. The program is started directly, never through a
//! shell, so a track name or a folder is always one argument.
class GameLauncher
{
public:
	//! The arguments after the program's own name. The game finds track folders only
	//! in its own data folder and in each `--trackdir`; `trackDir` (none when empty)
	//! comes before the track, so a game that looks the track up as it reads its
	//! arguments already knows the folder.
	static std::vector<std::string> arguments(const std::string& trackFileName, const std::string& trackDir = "");

	//! Where a started program's streams go: a descriptor of the editor's (made the
	//! program's own), or, with -1, the editor's own stream.
	struct Streams
	{
		int output = -1;
		int error = -1;
		//! a process group of its own and nothing to read: a Ctrl+C or a hang-up
		//! meant for the editor doesn't end the program, nor does it wait for input
		bool ownGroup = false;
	};
	//! A started program, or why it couldn't start.
	struct Spawned
	{
		pid_t pid = -1;
		//! 0 when the program started, otherwise the reason it couldn't (an errno value)
		int error = 0;
	};
	static Spawned spawn(const std::string& program, const std::vector<std::string>& args, const Streams& streams);

	//! How one run of the game went.
	struct Outcome
	{
		//! 0 when the program started, otherwise the reason it couldn't (an errno value)
		int startError = 0;
		//! the exit status, or 128 + the signal that ended it
		int status = 0;
		//! how long it ran, in milliseconds
		long long runMs = 0;
		//! the last lines it wrote on its standard error (at most TailLines, each cut
		//! to TailWidth characters, anything but printable ASCII shown as "?")
		std::vector<std::string> errorTail;

		bool started() const { return startError == 0; }
		bool failed() const { return !started() || status != 0; }
	};

	static constexpr std::size_t TailLines = OutputTail::Lines;
	static constexpr std::size_t TailWidth = OutputTail::Width;

	//! The exit status of a waited-for child as `Outcome::status` gives it.
	static int exitStatus(int waitStatus);

	//! Runs `program` with `args` and waits for it to end. What it writes on its
	//! standard error goes on to the editor's, and its last lines are kept.
	static Outcome run(const std::string& program, const std::vector<std::string>& args);
	//! Runs `program` with `args` and waits; false when it could not be started.
	static bool runAndWait(const std::string& program, const std::vector<std::string>& args);
};

#endif
