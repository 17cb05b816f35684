// New and loaded tracks: how the document gets the track it opens.
#include "track/TrackDocument.h"

#include "track/Track.h"

using namespace irr;

bool TrackDocument::create(scene::ISceneManager* manager, const NewTrack& what)
{
	// the old track's objects leave before the new one takes its first ID
	if (track)
		close();
	std::unique_ptr<Track> made(new Track(manager, what.size, what.size));
	made->fileName = what.fileName;
	made->name = what.name;
	made->designer = what.designer;
	made->gravityRoads = what.gravityRoads;
	return setTrack(std::move(made));
}

TrackReport TrackDocument::open(scene::ISceneManager* manager, const io::path& path)
{
	if (track)
		close();
	TrackReport report;
	std::unique_ptr<Track> loaded(new Track(manager, path, report));
	// a failed load has taken out of the scene whatever it built
	if (!loaded->isValid())
		return report;
	if (!setTrack(std::move(loaded)))
		report.ok = false;
	return report;
}
