/*
 * Spawns a program with its standard error on a pipe, drains the pipe while waiting for the exit,
 * and reports status, running time and last error lines. run builds the arguments and the pipe,
 * waitReading feeds what arrives to an ErrorTail, and its lines go into the Outcome once the child
 * has ended. The parent closes its own write end right after the spawn; while that stayed open,
 * the read end would never see the end of the file.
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
//! What a program wrote on its standard error, passed on to ours; only the end is
//! kept, so a chatty game costs no memory.
class ErrorTail
{
public:
	void add(const char* bytes, std::size_t n)
	{
		std::fwrite(bytes, 1, n, stderr);
		Text.append(bytes, n);
		// Cutting only past 8192 bytes spares moving the text on every append: 8200 bytes lose
		// their first 4104 and keep 4096.
		if (Text.size() > 2 * Keep)
			Text.erase(0, Text.size() - Keep);
	}
	std::vector<std::string> lines() const
	{
		std::vector<std::string> out;
		std::size_t end = Text.size();
		// Walks from the end back to each newline. Blank lines are skipped without counting, so
		// "a\n\nb\n" gives "a" and "b".
		while (end > 0 && out.size() < GameLauncher::TailLines)
		{
			const std::size_t start = Text.rfind('\n', end - 1);
			const std::size_t from = start == std::string::npos ? 0 : start + 1;
			std::string line = shown(Text.substr(from, end - from));
			if (!line.empty())
				out.insert(out.begin(), line);
			if (start == std::string::npos)
				break;
			end = start;
		}
		return out;
	}

private:
	static std::string shown(const std::string& raw)
	{
		std::string line;
		for (char c : raw)
		{
			// Tested before the character is added, so a line of exactly 80 stays whole and only
			// an 81st brings the dots.
			if (line.size() == GameLauncher::TailWidth)
			{
				line += "...";
				break;
			}
			if (c == '\r' || c == '\t')
				c = ' ';
			line += (c >= 0x20 && c <= 0x7E) ? c : '?';
		}
		while (!line.empty() && line.back() == ' ')
			line.pop_back();
		return line;
	}

	static constexpr std::size_t Keep = 4096;
	std::string Text;
};

//! Reads the pipe until the program has ended (or closed it), then what is left.
int waitReading(pid_t pid, int fd, ErrorTail& tail, int* status)
{
	bool open = true;
	char buffer[4096];
	while (true)
	{
		if (open)
		{
			pollfd p = {fd, POLLIN, 0};
			// The timeout lets the loop get to waitpid even when the program is silent or
			// something else keeps the pipe open.
			if (::poll(&p, 1, 100) > 0)
			{
				const ssize_t n = ::read(fd, buffer, sizeof buffer);
				if (n > 0)
					tail.add(buffer, static_cast<std::size_t>(n));
				else if (n == 0 || errno != EINTR)
					open = false;
			}
		}
		// With the pipe closed there is nothing left to read, so the wait may block; until then it
		// must return at once to keep the pipe from filling up.
		const pid_t done = ::waitpid(pid, status, open ? WNOHANG : 0);
		if (done == pid)
			break;
		if (done < 0 && errno != EINTR)
			return errno;
	}
	// what it wrote just before it ended; a child it left running may hold the pipe open
	::fcntl(fd, F_SETFL, O_NONBLOCK);
	ssize_t n;
	// At most 64 reads of 4096 bytes (256 KiB), so a child that is still writing can't keep the
	// editor here.
	for (int chunks = 0; open && chunks < 64 && (n = ::read(fd, buffer, sizeof buffer)) > 0; ++chunks)
		tail.add(buffer, static_cast<std::size_t>(n));
	return 0;
}
} // namespace

std::vector<std::string> GameLauncher::arguments(const std::string& trackFileName)
{
	return {"--no-start-screen", "--track=" + trackFileName};
}

GameLauncher::Outcome GameLauncher::run(const std::string& program, const std::vector<std::string>& args)
{
	// argv points into these copies, because posix_spawn takes non-const pointers; they must live
	// and stay unchanged until it returns.
	std::vector<std::string> owned;
	owned.reserve(args.size() + 1);
	owned.push_back(program);
	owned.insert(owned.end(), args.begin(), args.end());
	std::vector<char*> argv;
	for (auto& a : owned)
		argv.push_back(&a[0]);
	argv.push_back(nullptr);

	Outcome outcome;
	int pipeEnds[2];
	// Close-on-exec keeps both pipe ends out of the program; the duplicate made on descriptor 2
	// doesn't carry the flag and stays open.
	if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
	{
		outcome.startError = errno;
		return outcome;
	}
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
	const auto start = std::chrono::steady_clock::now();
	pid_t pid = 0;
	outcome.startError = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
	posix_spawn_file_actions_destroy(&actions);
	::close(pipeEnds[1]);
	if (!outcome.started())
	{
		::close(pipeEnds[0]);
		return outcome;
	}
	ErrorTail tail;
	int status = 0;
	outcome.startError = waitReading(pid, pipeEnds[0], tail, &status);
	::close(pipeEnds[0]);
	if (!outcome.started())
		return outcome;
	// A program ended by signal 11 gives 139, as a shell would report it.
	outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
	outcome.runMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
						.count();
	outcome.errorTail = tail.lines();
	return outcome;
}

bool GameLauncher::runAndWait(const std::string& program, const std::vector<std::string>& args)
{
	return run(program, args).started();
}
