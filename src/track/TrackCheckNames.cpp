// The track check's findings about the names of the file the track was loaded from.
#include "track/TrackCheck.h"

#include "track/Track.h"

void TrackCheck::checkNames()
{
	// a name the editor couldn't use reaches the export changed or empty; it is told
	// until the designer picks something in its place
	for (const UnusableName& name : track.getUnusableNames())
		if (name.holds(track))
			add(Problem::UnusableName, name.finding());
}
