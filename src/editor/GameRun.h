#ifndef VTE_EDITOR_GAMERUN_H
#define VTE_EDITOR_GAMERUN_H

#include "editor/GameWatch.h"
#include "editor/OutputTail.h"

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

//! One run of the game beside the editor, which goes on while it runs. The game's
//! standard output and error go to a file nobody else can see (unlinked at once):
//! it never waits for the editor to read, and it can go on writing after the
//! editor has ended. The editor looks at the file on every pass of its main loop,
//! passes the text on to its own error stream, watches the first moments
//! (GameWatch), and reaps the game when it ends.
class GameRun
{
public:
	//! How the game failed, for the message that says so.
	struct Failure
	{
		std::string program;
		GameWatch::Reason reason = GameWatch::Reason::None;
		//! whether it has ended, and with what (as GameLauncher::exitStatus gives it)
		bool ended = false;
		int status = 0;
		//! the line that told of the failure, shown as OutputTail shows lines
		std::string tellingLine;
		//! its last lines, as OutputTail gives them
		std::vector<std::string> lastLines;
	};

	explicit GameRun(long long watchMs) : WatchMs(watchMs) {}
	//! The game is left running: only the editor's end of its output file closes.
	~GameRun();
	GameRun(const GameRun&) = delete;
	GameRun& operator=(const GameRun&) = delete;

	//! Starts `program` with `args` when no game is active (the one before would be
	//! left unreaped); 0, or the errno of why it couldn't start.
	int start(const std::string& program, const std::vector<std::string>& args);
	//! Reads what the game wrote and whether it ended, without waiting; the failure
	//! once, on the pass that finds it.
	std::optional<Failure> poll();

	//! A game is there: being watched, or running on (until it is reaped).
	bool active() const { return Pid > 0; }
	//! The game's first moments are being watched.
	bool watching() const { return active() && !Judged; }
	const std::string& program() const { return Program; }
	pid_t pid() const { return Pid; }

private:
	long long elapsedMs() const;
	//! Passes on what the game wrote since the last look, up to a pass's worth;
	//! `toTheEnd`: the last of it, once the game has ended.
	void readOutput(bool toTheEnd = false);
	Failure failed() const;
	//! Forgets what was read, so the file doesn't grow with a game that runs long.
	void dropRead();
	void reaped(int waitStatus);
	void closeOutput();

	//! what one pass reads at the most: a game writing without pause never holds up a frame
	static constexpr std::size_t ReadPerPass = 256 * 1024;

	long long WatchMs;
	std::string Program;
	pid_t Pid = -1;
	int Output = -1;
	off_t ReadTo = 0;
	std::chrono::steady_clock::time_point Start;
	GameWatch Watch{0};
	OutputTail Tail;
	bool Judged = false;
};

#endif
