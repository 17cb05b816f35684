#ifndef VTE_TESTS_STANDINGAME_H
#define VTE_TESTS_STANDINGAME_H

#include "TempDir.h"

#include <string>
#include <sys/types.h>
#include <vector>

//! A shell script that behaves as the game does on `--track=NAME`: it looks for
//! NAME/track.xml in its own data folder (`data/tracks` beside it) and, unless it
//! is an old one that doesn't know the option, in each `--trackdir`. Not found, it
//! prints "Track 'NAME' not found." on its output, "Aborting" on its error stream,
//! and exits with 0. Found, it writes its arguments, one a line, to `record()` and
//! its process ID beside them, and runs until it is stopped (or its object goes).
class StandInGame
{
public:
	StandInGame(const TempDir& dir, const std::string& name, bool knowsTrackDir = true);
	~StandInGame();
	StandInGame(const StandInGame&) = delete;
	StandInGame& operator=(const StandInGame&) = delete;

	const std::string& path() const { return Path; }
	const std::string& record() const { return Record; }
	//! Whether it found a track and runs: it has written its record.
	bool found() const;
	//! The arguments it found the track with, without its own name.
	std::vector<std::string> arguments() const;
	//! Waits up to `seconds` for it to find the track.
	bool waitUntilFound(double seconds = 10) const;
	//! Its process ID once it runs on a track, or -1.
	pid_t pid() const;
	//! Ends it, as a designer ends the game.
	void stop() const;

private:
	std::string Path;
	std::string Record;
	//! once stopped, its process ID may be another program's
	mutable bool Stopped = false;
};

#endif
