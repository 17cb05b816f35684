#include "editor/GameLauncher.h"

#include <cerrno>
#include <chrono>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

std::vector<std::string> GameLauncher::arguments(const std::string& trackFileName)
{
	return {"--no-start-screen", "--track=" + trackFileName};
}

GameLauncher::Outcome GameLauncher::run(const std::string& program, const std::vector<std::string>& args)
{
	std::vector<std::string> owned;
	owned.reserve(args.size() + 1);
	owned.push_back(program);
	owned.insert(owned.end(), args.begin(), args.end());
	std::vector<char*> argv;
	for (auto& a : owned)
		argv.push_back(&a[0]);
	argv.push_back(nullptr);

	Outcome outcome;
	const auto start = std::chrono::steady_clock::now();
	pid_t pid = 0;
	outcome.startError = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
	if (!outcome.started())
		return outcome;
	int status = 0;
	while (waitpid(pid, &status, 0) < 0)
	{
		if (errno != EINTR)
		{
			outcome.startError = errno;
			return outcome;
		}
	}
	outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
	outcome.runMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
						.count();
	return outcome;
}

bool GameLauncher::runAndWait(const std::string& program, const std::vector<std::string>& args)
{
	return run(program, args).started();
}
