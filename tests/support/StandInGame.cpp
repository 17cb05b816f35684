/*
 * Writes a shell script that plays the game and follows it through the files it leaves. The
 * record's appearance is the signal that a track was found; the arguments and process ID are read
 * from disk after that. The destructor stops a script still running.
 */
#include "StandInGame.h"

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <sstream>
#include <thread>

StandInGame::StandInGame(const TempDir& dir, const std::string& name, bool knowsTrackDir)
	: Record(dir / ("games/" + name + ".args"))
{
	const std::string lookInTrackDirs = knowsTrackDir
		? "for a in \"$@\"; do case \"$a\" in --trackdir=*) [ -f \"${a#--trackdir=}/$name/track.xml\" ] && found=1;; "
		  "esac; done\n"
		: "";
	// The process ID is written first and the record is moved into place whole, so once the record
	// exists both can be read. `exec` keeps the shell's process ID for the sleep, so killing that
	// ID ends it.
	Path = dir.write("games/" + name,
		"#!/bin/sh\n"
		"name=\nfound=\n"
		"for a in \"$@\"; do case \"$a\" in --track=*) name=\"${a#--track=}\";; esac; done\n"
		"[ -f \"$(dirname \"$0\")/data/tracks/$name/track.xml\" ] && found=1\n"
		+ lookInTrackDirs +
		"if [ -z \"$found\" ]; then\n"
		"  echo \"Track '$name' not found.\"\n"
		"  echo 'Aborting' >&2\n"
		"  exit 0\n"
		"fi\n"
		"echo $$ > '" + Record + ".pid'\n"
		"printf '%s\\n' \"$@\" > '" + Record + ".tmp' && mv '" + Record + ".tmp' '" + Record + "'\n"
		"exec sleep 300\n");
	::chmod(Path.c_str(), 0755);
}

StandInGame::~StandInGame()
{
	stop();
}

bool StandInGame::found() const
{
	return TempDir::exists(Record);
}

std::vector<std::string> StandInGame::arguments() const
{
	std::vector<std::string> args;
	std::istringstream lines(TempDir::read(Record));
	for (std::string line; std::getline(lines, line);)
		args.push_back(line);
	return args;
}

bool StandInGame::waitUntilFound(double seconds) const
{
	const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	while (!found() && std::chrono::steady_clock::now() < end)
		std::this_thread::sleep_for(std::chrono::milliseconds(20));
	return found();
}

pid_t StandInGame::pid() const
{
	std::istringstream text(TempDir::read(Record + ".pid"));
	pid_t pid = -1;
	return text >> pid ? pid : -1;
}

void StandInGame::stop() const
{
	// Before the record exists nothing is signalled and `Stopped` stays false, so a later call can
	// still end the script.
	const pid_t running = found() && !Stopped ? pid() : -1;
	if (running > 0)
		::kill(running, SIGKILL);
	Stopped = Stopped || running > 0;
}
