#ifndef VTE_TRACK_TRACKDOCUMENT_H
#define VTE_TRACK_TRACKDOCUMENT_H

#include "commands/CmdHistory.h"
#include "track/TrackReport.h"

#include <irrlicht.h>

#include <functional>
#include <memory>

class Track;

//! The open track and its one history of edits: what the designer works on. The
//! document owns both; the 3D view shows and edits the track, every edit reaches
//! the history through `push`, and new, open, save, export and the recovery copy
//! are the document's operations. Without a track the history is empty.
class TrackDocument : public ICmdSink
{
public:
	//! What the 3D view hears as a track comes and goes. Each may be empty.
	struct Listener
	{
		//! The open track is about to go: let go of everything that points into it
		//! (a drag, a stroke, the selection) while it is all still there.
		std::function<void()> closing;
		//! It has gone: nothing is open.
		std::function<void()> closed;
		//! A track is open (new or loaded).
		std::function<void()> opened;
	};

	TrackDocument();
	//! The history goes first: its commands point into the track.
	~TrackDocument() override;
	TrackDocument(const TrackDocument&) = delete;
	TrackDocument& operator=(const TrackDocument&) = delete;

	void setListener(Listener newListener) { listener = std::move(newListener); }
	//! Told after every change of the history whether undo and redo can do anything.
	void setHistoryListener(CmdHistory::Listener historyListener) { history.setListener(std::move(historyListener)); }

	//! The open track; null when none is.
	Track* getTrack() const { return track.get(); }
	//! Opens the track in place of the open one; an invalid track leaves the open one
	//! as it was, is taken out of the scene and destroyed, and gives false.
	bool setTrack(std::unique_ptr<Track> newTrack);
	//! Closes the open track, if any: the history is cleared, the track leaves the
	//! scene, object IDs count from the start again.
	void close();
	//! The program ends: the history and the track are freed, the scene (about to go
	//! with the device) is left as it is, and nobody is told.
	void discard();

	//! An applied edit becomes a step of the history (or goes on the newest one,
	//! the next notch of the same drag).
	void push(std::unique_ptr<ICmd> command) override;
	//! The next edit is a step of its own (a new press of the mouse).
	void seal() { history.seal(); }
	void undo() { history.undo(); }
	void redo() { history.redo(); }
	const CmdHistory& getHistory() const { return history; }

	//! What a new track is made of: its names, the side of its square terrain, and
	//! whether its roads pull the karts down onto them.
	struct NewTrack
	{
		irr::core::stringw name;
		irr::core::stringw designer;
		irr::core::stringc fileName;
		irr::f32 size = 0.f;
		bool gravityRoads = false;
	};
	//! Closes the open track and opens a new one (TrackDocumentFiles.cpp); false
	//! when the new one can't be made, and then nothing is open.
	bool create(irr::scene::ISceneManager* manager, const NewTrack& what);
	//! Closes the open track and loads a track file in its place, so the loaded
	//! objects' IDs count from the start; on a failure nothing is open and the
	//! report says why.
	TrackReport open(irr::scene::ISceneManager* manager, const irr::io::path& path);

	//! Whether the track differs from the file it was loaded from or saved to.
	bool isModified() const { return history.isModified(); }
	void markSaved() { history.markSaved(); }
	//! The track's state on disk can't be reached by undo or redo (a recovered copy).
	void markUnsaved() { history.markUnsaved(); }

	//! Writes the track into the maps folder; a good save is the state on disk.
	TrackReport save(const irr::io::path& mapsDir);
	//! Writes the track under another name in the maps folder (its recovery copy);
	//! the state on disk stays as it was.
	TrackReport saveCopy(const irr::io::path& mapsDir, const irr::io::path& asName) const;
	//! Writes the track folder for the game into the tracks folder.
	TrackReport exportTrack(const irr::io::path& tracksDir, const irr::io::path& mapsDir) const;

private:
	std::unique_ptr<Track> track;
	CmdHistory history;
	Listener listener;
};

#endif
