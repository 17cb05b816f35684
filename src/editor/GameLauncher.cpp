/*
 * Starts a program with posix_spawn and turns its end into a status. spawn only starts it and
 * leaves the waiting to the caller; run adds a pipe for the error stream, reads it until the
 * program ends, and fills an Outcome. The pipe has to be read while waiting: a program that filled
 * it would block in its write and never end.
 */
#include "editor/GameLauncher.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
//! What a program writes on its error stream goes on to ours, and its end is kept.
void passOn(OutputTail& tail, const char* bytes, std::size_t n)
{
	std::fwrite(bytes, 1, n, stderr);
	tail.add(bytes, n);
}

//! Reads the pipe until the program has ended (or closed it), then what is left.
int waitReading(pid_t pid, int fd, OutputTail& tail, int* status)
{
	bool open = true;
	char buffer[4096];
	while (true)
	{
		if (open)
		{
			// The 100 ms limit lets waitpid look again even when nothing is written, as when a
			// child of the program keeps the pipe open after the program has ended.
			pollfd p = {fd, POLLIN, 0};
			if (::poll(&p, 1, 100) > 0)
			{
				const ssize_t n = ::read(fd, buffer, sizeof buffer);
				if (n > 0)
					passOn(tail, buffer, static_cast<std::size_t>(n));
				else if (n == 0 || errno != EINTR)
					open = false;
			}
		}
		// Once the pipe is closed there is nothing left to poll, so waitpid blocks; with WNOHANG
		// the loop would spin.
		const pid_t done = ::waitpid(pid, status, open ? WNOHANG : 0);
		if (done == pid)
			break;
		if (done < 0 && errno != EINTR)
			return errno;
	}
	// what it wrote just before it ended; a child it left running may hold the pipe open
	::fcntl(fd, F_SETFL, O_NONBLOCK);
	ssize_t n;
	// Non-blocking, read fails on an empty pipe instead of waiting. The 64 chunks of 4096 bytes
	// stop the loop after 256 KiB if a surviving child keeps writing.
	for (int chunks = 0; open && chunks < 64 && (n = ::read(fd, buffer, sizeof buffer)) > 0; ++chunks)
		passOn(tail, buffer, static_cast<std::size_t>(n));
	return 0;
}
} // namespace

std::vector<std::string> GameLauncher::arguments(const std::string& trackFileName, const std::string& trackDir)
{
	std::vector<std::string> args = {"--no-start-screen"};
	if (!trackDir.empty())
		args.push_back("--trackdir=" + trackDir);
	args.push_back("--track=" + trackFileName);
	return args;
}

GameLauncher::Spawned GameLauncher::spawn(const std::string& program, const std::vector<std::string>& args,
	const Streams& streams)
{
	std::vector<std::string> owned;
	owned.reserve(args.size() + 1);
	owned.push_back(program);
	owned.insert(owned.end(), args.begin(), args.end());
	// argv points into the strings of owned, so owned must be complete before this and must not
	// change until posix_spawn returns.
	std::vector<char*> argv;
	for (auto& a : owned)
		argv.push_back(&a[0]);
	argv.push_back(nullptr);

	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	if (streams.output >= 0)
		posix_spawn_file_actions_adddup2(&actions, streams.output, 1);
	if (streams.error >= 0)
		posix_spawn_file_actions_adddup2(&actions, streams.error, 2);
	posix_spawnattr_t attributes;
	posix_spawnattr_init(&attributes);
	if (streams.ownGroup)
	{
		posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
		posix_spawnattr_setpgroup(&attributes, 0);
		posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
	}
	Spawned spawned;
	spawned.error = posix_spawn(&spawned.pid, program.c_str(), &actions, &attributes, argv.data(), environ);
	posix_spawnattr_destroy(&attributes);
	posix_spawn_file_actions_destroy(&actions);
	// posix_spawn doesn't promise a usable pid on failure; GameRun takes any pid above 0 for an
	// active game.
	if (spawned.error != 0)
		spawned.pid = -1;
	return spawned;
}

int GameLauncher::exitStatus(int waitStatus)
{
	// An exit with 3 gives 3; an end by signal 9 gives 128 + 9 = 137.
	return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

GameLauncher::Outcome GameLauncher::run(const std::string& program, const std::vector<std::string>& args)
{
	Outcome outcome;
	int pipeEnds[2];
	if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
	{
		outcome.startError = errno;
		return outcome;
	}
	Streams streams;
	// The child gets the write end as its descriptor 2. Our copy is closed right after the spawn,
	// since read reports the end of the pipe only when no write end is open.
	streams.error = pipeEnds[1];
	const auto start = std::chrono::steady_clock::now();
	const Spawned spawned = spawn(program, args, streams);
	outcome.startError = spawned.error;
	::close(pipeEnds[1]);
	if (!outcome.started())
	{
		::close(pipeEnds[0]);
		return outcome;
	}
	OutputTail tail;
	int status = 0;
	outcome.startError = waitReading(spawned.pid, pipeEnds[0], tail, &status);
	::close(pipeEnds[0]);
	if (!outcome.started())
		return outcome;
	outcome.status = exitStatus(status);
	outcome.runMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
						.count();
	outcome.errorTail = tail.lines();
	return outcome;
}

bool GameLauncher::runAndWait(const std::string& program, const std::vector<std::string>& args)
{
	return run(program, args).started();
}
