#include "editor/TrackTrial.h"

#include "base/GuiIds.h"
#include "editor/GameLauncher.h"
#include "gui/FileChoiceDialog.h"
#include "gui/MessageWindow.h"
#include "track/ExportText.h"
#include "track/Track.h"
#include "track/TrackDocument.h"

#include <algorithm>
#include <cstring>

using namespace irr;

namespace
{
core::stringw wide(const std::string& text)
{
	return ExportText::wide(text);
}

void call(const std::function<void()>& f)
{
	if (f)
		f();
}

//! How the game failed, in the message's first line.
core::stringw failedHow(const GameRun::Failure& failure)
{
	if (failure.reason == GameWatch::Reason::NotFound)
		return L" didn't start the race: it couldn't find the track.\n";
	if (failure.reason == GameWatch::Reason::Aborted)
		return L" didn't start the race: it stopped with an error.\n";
	if (failure.status != 0)
		return core::stringw(L" ended with an error (status ") + core::stringw(failure.status) + L").\n";
	return L" ended at once (status 0), before a race could start.\n";
}

//! The game's own words: its last lines, after the line that told of the failure
//! when that is no longer among them.
core::stringw itsWords(const GameRun::Failure& failure)
{
	std::vector<std::string> lines = failure.lastLines;
	const std::string& telling = failure.tellingLine;
	if (!telling.empty() && std::find(lines.begin(), lines.end(), telling) == lines.end())
		lines.insert(lines.begin(), telling);
	if (lines.empty())
		return L"";
	core::stringw words = L"It wrote:\n";
	for (const std::string& line : lines)
		words += wide(line) + L"\n";
	return words;
}
} // namespace

TrackTrial::TrackTrial(Setup setup) : setup(std::move(setup)) {}

TrackTrial::~TrackTrial() = default;

void TrackTrial::show(const core::stringw& message)
{
	if (messages)
		messages->show(message);
}

void TrackTrial::tryTrack()
{
	Track* track = setup.document ? setup.document->getTrack() : nullptr;
	if (!track)
		return;
	if (game.active())
	{
		// a second game on the same track would only stand in the first one's way
		show(core::stringw(L"The game ") + wide(game.program())
			+ L" is still running:\nend it before trying the track again.\n");
		return;
	}
	if (gameExe.empty())
	{
		// asked once; the answer is kept in config.xml and the game starts from there
		askExecutable();
		return;
	}
	const ExportFolder folder = setup.folderFor(*track);
	const TrackReport report = setup.exportInto(folder);
	if (!report.ok)
	{
		show(report.message);
		return;
	}
	// the check's findings don't stop a try: the designer sees them in the game;
	// where the track went when the data folder can't take it is worth a word
	if (folder.isOwn())
		show(wide(folder.note(true)));
	launch(track->fileName.c_str(), folder.gameTrackDir());
}

void TrackTrial::launch(const std::string& trackFileName, const std::string& trackDir)
{
	gameTrack = trackDir + "/" + trackFileName;
	const int error = game.start(gameExe.c_str(), GameLauncher::arguments(trackFileName, trackDir));
	if (error != 0)
		reportStartError(gameExe.c_str(), error);
}

void TrackTrial::tick()
{
	if (const std::optional<GameRun::Failure> failure = game.poll())
	{
		reportFailure(*failure);
		call(setup.requestFrame);
	}
}

u32 TrackTrial::waitMs(u32 wanted) const
{
	return game.watching() ? core::min_(wanted, WatchPollMs) : wanted;
}

void TrackTrial::reportStartError(const std::string& program, int error)
{
	core::stringw message = core::stringw(L"The game ") + wide(program) + L" couldn't be started:\n" + std::strerror(error) + L"\n";
	forget(program, message);
	show(message);
}

void TrackTrial::reportFailure(const GameRun::Failure& failure)
{
	core::stringw message = core::stringw(L"The game ") + wide(failure.program) + failedHow(failure);
	if (failure.reason == GameWatch::Reason::NotFound)
		message += core::stringw(L"The track it was given is ") + wide(gameTrack) + L".\n";
	message += itsWords(failure);
	forget(failure.program, message);
	show(message);
}

void TrackTrial::forget(const std::string& program, core::stringw& message)
{
	message += L"Choose its executable at the next click.\n";
	// an executable chosen meanwhile is the designer's newer answer
	if (program != gameExe.c_str())
		return;
	gameExe = "";
	call(setup.keepSettings);
}
