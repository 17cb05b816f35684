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

	//! Runs `program` with `args` and waits; false when it could not be started.
	static bool runAndWait(const std::string& program, const std::vector<std::string>& args);
};

#endif
