#ifndef VTE_EDITOR_TRACKTRIAL_H
#define VTE_EDITOR_TRACKTRIAL_H

#include "editor/ExportFolder.h"
#include "editor/GameRun.h"
#include "track/TrackReport.h"

#include <irrlicht.h>

#include <functional>
#include <memory>
#include <string>

class FileChoiceDialog;
class MessageWindow;
class Track;
class TrackDocument;

//! "Try your track": the open track exported as the Export button does, the game
//! started on the folder it wrote, and what the editor says when the game fails
//! in its first moments. The game's executable is asked for once, in a dialog of
//! its own, and kept in config.xml; a game that failed is asked for again.
class TrackTrial
{
public:
	//! a game that fails sooner than this after its start never got to race; one
	//! still running then has started
	static constexpr long long QuickFailureMs = 5000;
	//! how often the loop looks at a game in its first moments, at the least
	static constexpr irr::u32 WatchPollMs = 100;

	struct Setup
	{
		//! the GUI the executable dialog opens in, once there is one
		std::function<irr::gui::IGUIEnvironment*()> gui;
		TrackDocument* document = nullptr;
		//! where the track goes for the game, and the export into it
		std::function<ExportFolder(const Track&)> folderFor;
		std::function<TrackReport(const ExportFolder&)> exportInto;
		//! the executable changed: config.xml keeps it
		std::function<void()> keepSettings;
		//! takes a dialog's window off the screen once its own event is over
		std::function<void(irr::gui::IGUIElement*)> retire;
		std::function<void(bool open)> setDialogOpen;
		//! a dialog closed: with no track open the welcome screen leads on again
		std::function<void()> welcomeAgain;
		//! the picture must change although no event came
		std::function<void()> requestFrame;
	};

	explicit TrackTrial(Setup setup);
	~TrackTrial();
	TrackTrial(const TrackTrial&) = delete;
	TrackTrial& operator=(const TrackTrial&) = delete;

	//! Where the messages go; null before the GUI and after it.
	void setMessages(MessageWindow* window) { messages = window; }
	const irr::io::path& getGameExe() const { return gameExe; }
	void setGameExe(const irr::io::path& program) { gameExe = program; }
	const GameRun& getGameRun() const { return game; }

	//! Exports the open track and, when the export wrote it, starts the game on it
	//! (asking for the game's executable first when none is known).
	void tryTrack();
	//! Looks at the game started last (the main loop calls it on every pass).
	void tick();
	//! How long the loop may wait for events while a game is watched.
	irr::u32 waitMs(irr::u32 wanted) const;

	//! Takes the executable dialog off the screen, if it is open (the GUI keeps its
	//! window until `retire` lets go of it); the editor's tear-down calls it while
	//! the GUI is still there.
	void closeDialog();
	//! The executable dialog's keys and GUI events, before anything else sees them:
	//! a key has no caller to route it by, and the engine's dialog has no ID of ours.
	bool dialogEvent(const irr::SEvent& event);

private:
	void launch(const std::string& trackFileName, const std::string& trackDir);
	//! A game that failed in its first moments is most likely the wrong program, or
	//! one that can't take the track as it is given: the message says how it failed,
	//! in its own last words, and the executable is asked for at the next click.
	void reportFailure(const GameRun::Failure& failure);
	void reportStartError(const std::string& program, int error);
	//! The message's end: the executable is forgotten so that the next click asks.
	void forget(const std::string& program, irr::core::stringw& message);
	void show(const irr::core::stringw& message);
	void askExecutable();
	bool dialogGuiEvent(const irr::SEvent::SGUIEvent& event);
	void chosen(const irr::io::path& program);

	Setup setup;
	MessageWindow* messages = nullptr;
	irr::io::path gameExe;
	GameRun game{QuickFailureMs};
	//! the exported track folder the game was started on
	std::string gameTrack;
	std::unique_ptr<FileChoiceDialog> dialog;
};

#endif
