#ifndef VTE_EDITOR_TRACKRECOVERY_H
#define VTE_EDITOR_TRACKRECOVERY_H

#include <irrlicht.h>

#include <functional>

class MessageWindow;
class TrackDocument;

//! The recovery copy: a track with unsaved edits is copied beside itself in the
//! maps folder every two minutes and at every way out, and offered again when the
//! track is opened next. A logout or a kill ends the editor through its tear-down,
//! which keeps a copy too.
class TrackRecovery
{
public:
	static constexpr irr::u32 IntervalMs = 2 * 60 * 1000;

	//! `mapsDir` is read at every copy: the data folder may be chosen later.
	TrackRecovery(TrackDocument& document, const irr::io::path& mapsDir) : document(document), mapsDir(mapsDir) {}

	//! SIGTERM, SIGHUP and SIGINT ask the main loop to stop.
	static void catchStopSignals();
	static bool stopSignalled();

	//! Whether the open track has edits that are not in its file.
	bool hasUnsavedEdits() const;
	//! Writes the copy when there are unsaved edits; false, with the reason on the
	//! error stream and in `why`, when it couldn't be written.
	bool write(irr::core::stringw* why = nullptr);
	//! Writes the copy when the track has had unsaved edits for `IntervalMs` since
	//! the last copy (or the start, `now` of the first call's clock).
	void tick(irr::u32 now);
	void restartClock(irr::u32 now) { lastCopy = now; }
	//! The track was saved as `fileName`: its copy is out of date and goes.
	void saved(const irr::io::path& fileName, irr::u32 now);

	//! A way out the designer took (the quit question's "Ok", the close button):
	//! unsaved edits are copied first, and a copy that can't be written is said in
	//! `messages`, the editor staying until the designer answers; `close` ends it.
	void leave(MessageWindow* messages, const std::function<void()>& close);
	//! The way out has kept the work, or the designer chose to go without it.
	bool settled() const { return exitSettled; }

	//! Opens a track file through `open`; when it has a newer recovery copy,
	//! `messages` asks which to open first. A recovered copy is unsaved work.
	void openOffering(const irr::io::path& path, MessageWindow* messages,
		const std::function<bool(const irr::io::path&)>& open);

private:
	TrackDocument& document;
	const irr::io::path& mapsDir;
	irr::u32 lastCopy = 0;
	bool exitSettled = false;
};

#endif
