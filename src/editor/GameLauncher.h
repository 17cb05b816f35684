#ifndef VTE_EDITOR_GAMELAUNCHER_H
#define VTE_EDITOR_GAMELAUNCHER_H

#include <string>
#include <vector>

//! Starts the game on a track and waits for it to end. The program is started
//! directly, never through a shell, so a track name is always one argument.
class GameLauncher
{
public:
	//! The arguments after the program's own name.
	static std::vector<std::string> arguments(const std::string& trackFileName);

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

	static constexpr std::size_t TailLines = 4;
	static constexpr std::size_t TailWidth = 80;

	//! Runs `program` with `args` and waits for it to end. What it writes on its
	//! standard error goes on to the editor's, and its last lines are kept.
	static Outcome run(const std::string& program, const std::vector<std::string>& args);
	//! Runs `program` with `args` and waits; false when it could not be started.
	static bool runAndWait(const std::string& program, const std::vector<std::string>& args);
};

#endif
