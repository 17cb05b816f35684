#include "editor/GameLauncher.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

std::vector<std::string> GameLauncher::arguments(const std::string& trackFileName)
{
	return {"--no-start-screen", "--track=" + trackFileName};
}

bool GameLauncher::runAndWait(const std::string& program, const std::vector<std::string>& args)
{
	std::vector<std::string> owned;
	owned.reserve(args.size() + 1);
	owned.push_back(program);
	owned.insert(owned.end(), args.begin(), args.end());
	std::vector<char*> argv;
	for (auto& a : owned)
		argv.push_back(&a[0]);
	argv.push_back(nullptr);

	pid_t pid = 0;
	if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
		return false;
	int status = 0;
	while (waitpid(pid, &status, 0) < 0)
		if (errno != EINTR)
			return false;
	return true;
}
