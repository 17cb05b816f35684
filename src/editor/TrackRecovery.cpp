#include "editor/TrackRecovery.h"

#include "editor/RecoveryCopy.h"
#include "gui/MessageWindow.h"
#include "track/Track.h"
#include "track/TrackDocument.h"

#include <csignal>
#include <iostream>

using namespace irr;

namespace
{
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int)
{
	stopRequested = 1;
}
} // namespace

void TrackRecovery::catchStopSignals()
{
	// a logout or a kill ends the editor through its normal tear-down, which keeps
	// a recovery copy; nothing else can be done safely from inside a signal handler
	for (int sig : {SIGTERM, SIGHUP, SIGINT})
		std::signal(sig, requestStop);
}

bool TrackRecovery::stopSignalled()
{
	return stopRequested != 0;
}

bool TrackRecovery::hasUnsavedEdits() const
{
	return document.getTrack() && document.isModified();
}

bool TrackRecovery::write(core::stringw* why)
{
	if (!hasUnsavedEdits())
		return true;
	const io::path name = document.getTrack()->fileName + RecoveryCopy::suffix();
	const TrackReport report = document.saveCopy(mapsDir, name);
	if (report.ok)
		return true;
	std::cerr << "Couldn't write the recovery copy " << name.c_str() << ": "
			  << core::stringc(report.message).c_str();
	if (why)
		*why = report.message;
	return false;
}

void TrackRecovery::tick(u32 now)
{
	if (!hasUnsavedEdits())
	{
		lastCopy = now;
		return;
	}
	if (now - lastCopy >= IntervalMs)
	{
		write();
		lastCopy = now;
	}
}

void TrackRecovery::saved(const io::path& fileName, u32 now)
{
	RecoveryCopy::remove(mapsDir.c_str(), fileName.c_str());
	lastCopy = now;
}

void TrackRecovery::leave(MessageWindow* messages, const std::function<void()>& close)
{
	core::stringw why;
	if (write(&why) || !messages)
	{
		exitSettled = true;
		close();
		return;
	}
	// the report is a save's; here it is the copy that failed
	const core::stringw saveFailed(L"Save failed: ");
	if (why.find(saveFailed.c_str()) == 0)
		why = why.subString(saveFailed.size(), why.size() - saveFailed.size());
	messages->ask(core::stringw(L"The recovery copy of the\nunsaved edits couldn't be written:\n") + why
			+ L"Quit anyway? The edits will be lost!",
		[this, close](bool ok) {
			if (!ok)
				return;
			exitSettled = true;
			close();
		});
}

void TrackRecovery::openOffering(const io::path& path, MessageWindow* messages,
	const std::function<bool(const io::path&)>& open)
{
	const std::string whole(path.c_str());
	const std::size_t slash = whole.find_last_of('/');
	const std::string folder = slash == std::string::npos ? "." : whole.substr(0, slash);
	const std::string name = whole.substr(slash + 1);
	if (!RecoveryCopy::isNewer(folder, name) || !messages)
	{
		open(path);
		return;
	}
	messages->ask(L"This track has a recovery copy\nwith edits that were never saved.\n"
				  L"Open the recovered version?",
		[this, path, folder, name, open](bool recovered) {
			const io::path copy(RecoveryCopy::pathFor(folder, name).c_str());
			// what was recovered is not what the file holds: it must be saved, and is
			// kept safe until it is
			if (open(recovered ? copy : path) && recovered)
				document.markUnsaved();
		});
}
