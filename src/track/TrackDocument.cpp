#include "track/TrackDocument.h"

#include "base/ObjectIds.h"
#include "track/Track.h"

TrackDocument::TrackDocument() = default;

TrackDocument::~TrackDocument()
{
	discard();
}

bool TrackDocument::setTrack(std::unique_ptr<Track> newTrack)
{
	if (!newTrack)
		return false;
	if (!newTrack->isValid())
	{
		newTrack->removeSceneNodes();
		return false;
	}
	if (track)
		close();
	track = std::move(newTrack);
	history.markSaved();
	if (listener.opened)
		listener.opened();
	return true;
}

void TrackDocument::close()
{
	if (listener.closing)
		listener.closing();
	// the commands go first: the history has taken out the deleted objects it kept
	// for undo before the track takes out its own
	history.clear();
	if (track)
		track->removeSceneNodes();
	track.reset();
	resetObjectIds();
	if (listener.closed)
		listener.closed();
}

void TrackDocument::discard()
{
	// whoever listens may be gone already
	history.setListener(nullptr);
	history.clear();
	// the scene goes with the device; only the track's own record (with its sky and
	// checklines) is freed here
	track.reset();
}

void TrackDocument::push(std::unique_ptr<ICmd> command)
{
	history.push(std::move(command));
}

TrackReport TrackDocument::save(const irr::io::path& mapsDir)
{
	if (!track)
		return TrackReport();
	const TrackReport report = track->save(mapsDir);
	if (report.ok)
		history.markSaved();
	return report;
}

TrackReport TrackDocument::saveCopy(const irr::io::path& mapsDir, const irr::io::path& asName) const
{
	return track ? track->save(mapsDir, asName) : TrackReport();
}

TrackReport TrackDocument::exportTrack(const irr::io::path& tracksDir, const irr::io::path& mapsDir) const
{
	return track ? track->exportTrack(tracksDir, mapsDir) : TrackReport();
}
