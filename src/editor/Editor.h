#ifndef VTE_EDITOR_EDITOR_H
#define VTE_EDITOR_EDITOR_H

#include "base/FolderArchive.h"
#include "base/KeyState.h"
#include "base/MouseState.h"
#include "editor/DataFolderWarnings.h"
#include "editor/FramePacer.h"
#include "editor/GameRun.h"
#include "editor/GuiRoutes.h"
#include "editor/InputQueue.h"
#include "track/TrackDocument.h"
#include "track/TrackReport.h"
#include "viewport/RaceOverlay.h"

#include <irrlicht.h>

#include <memory>
#include <string>

class CrossSectionButtons;
class CrossSectionEditor;
class CrossSectionRoutes;
class ExportFolder;
class FileChoiceDialog;
class Indicator;
class Viewport;
class MessageWindow;
class NewTrackDialog;
class TextureSelector;
class ISubscriber;
class Sky;
class RoadPanelRoutes;
class TerrainImageRoutes;
class TerrainPanelRoutes;
class ToolBar;
class Track;
class ToolBox;
class WelcomeScreen;

//! The application: creates the window, finds the data directory, builds the
//! editor's long-lived objects, runs the main loop and tears everything down.
//! It is also the device's event receiver. One per process, from `getEditor`.
class Editor : public irr::IEventReceiver
{
public:
	//! The main loop; returns when the device stops running.
	bool run();

	//! Draws one frame.
	void render();
	//! One frame of the main loop's work: the input that waited for it, the 3D
	//! view's frame of `elapsedMs`, drawing.
	void step(irr::u32 elapsedMs);
	//! Writes the open track's recovery copy when it has had unsaved edits for two
	//! minutes since the last copy (the main loop calls it on every pass).
	void recoveryTick(irr::u32 now);
	//! Whether the open track has edits that are not in its file.
	bool hasUnsavedEdits() const;
	static constexpr irr::u32 RecoveryIntervalMs = 2 * 60 * 1000;

	//! Accepts a data directory chosen in the data-directory dialog.
	bool setDataDir(const irr::io::path& path);

	void readConfig(irr::io::IFileSystem* fs);
	void writeConfig();
	//! "Try your track": exports the open track as the Export button does and, when
	//! the export wrote it, starts the game on it (asking for the game's executable
	//! first when none is known). The editor goes on while the game runs.
	void tryTrack();
	//! Looks at the game started last: what it wrote, whether it ended, and, in its
	//! first moments, whether it failed, which the message window then says (the
	//! main loop calls it on every pass).
	void gameTick();
	const GameRun& getGameRun() const { return game; }
	irr::core::list<irr::core::stringc> readRecent();
	//! Adds a saved track to the recent list; what the designer should be told
	//! about the list (empty text when all went well).
	std::string addRecent(const irr::core::stringc& name);

	//! Closes the open track and opens a new one with a square terrain of the given
	//! side, as the new-track dialog describes it; false if the 3D view refused it.
	bool newTrack(const irr::core::stringw& trackName, const irr::core::stringw& designer,
		const irr::core::stringc& fileName, irr::f32 size, bool gravityRoads);
	//! Closes the open track and loads a track file; false, with the reason in the
	//! message window, when it can't be loaded.
	bool openTrack(const irr::io::path& path);
	//! Asks the 3D view to close the open track, if any.
	void closeTrack();
	//! Saves the open track into the maps folder and shows how it went; a saved
	//! track joins the recent files. The Save button and Ctrl+S both come here.
	void saveTrack();
	//! Exports the open track into the tracks folder for the game and shows how it
	//! went. The Export button and Ctrl+Shift+S both come here.
	void exportTrack();
	//! Runs the track check on the open track and shows what it found.
	void checkTrack();

	bool OnEvent(const irr::SEvent& event) override;

	//! Shows the quit question; its "Ok" ends the program.
	void askToQuit();

	irr::IrrlichtDevice* getDevice() const { return device; }
	irr::video::IVideoDriver* getDriver() const { return driver; }
	irr::scene::ISceneManager* getSceneManager() const { return sceneManager; }
	irr::gui::IGUIEnvironment* getGui() const { return gui; }
	irr::gui::IGUIFont* getFont() const { return font; }
	MessageWindow* getMessageWindowPtr() const { return messageWindow; }
	NewTrackDialog* getNewTrackDialogPtr() const { return newTrackDialog; }
	WelcomeScreen* getWelcomeScreenPtr() const { return welcomeScreen; }
	TextureSelector* getTextureSelectorPtr() const { return textureSelector; }
	ToolBox* getToolBoxPtr() const { return toolBox; }
	const irr::core::dimension2du& getScreenSize() const { return screenSize; }
	MouseState* getMouse() { return &mouse; }
	KeyState* getKeys() { return &keys; }
	Viewport* getViewport() const { return viewport; }
	//! The open track and its history.
	TrackDocument& getDocument() { return document; }
	RoadPanelRoutes* getRoadRoutes() const { return roadRoutes; }
	TerrainImageRoutes* getTerrainImageRoutes() const { return terrainImages; }
	CrossSectionEditor* getCrossSectionEditor() const { return crossSectionEditor; }
	CrossSectionButtons* getCrossSectionButtons() const { return crossSectionButtons; }
	Indicator* getIndicator() const { return indicator; }
	bool isStarted() const { return started; }
	irr::io::IFileArchive* getTexturesArchive() const { return texturesArchive; }
	irr::io::IFileArchive* getXmlArchive() const { return xmlArchive; }
	irr::io::path getWorkingDir() const { return workingDir; }
	irr::io::path getDataDir() const { return dataDir; }
	irr::io::path getConfigDir() const { return configDir; }
	irr::io::path getIconDir() const { return iconDir; }
	irr::io::path getTracksDir() const { return tracksDir; }
	irr::io::path getMapsDir() const { return mapsDir; }
	irr::io::path getMusicDir() const { return musicDir; }
	irr::io::path getGameExe() const { return gameExe; }

private:
	friend Editor* getEditor();
	Editor() = default;
	~Editor() override = default;

	bool init();
	//! Reads the settings and opens the window on a screen of that size; false when
	//! no window could be made.
	bool createWindow(const irr::core::dimension2du& screen);
	static irr::core::dimension2du windowSizeFor(irr::core::dimension2du wanted, irr::core::dimension2du screen);
	void tryDataDir();
	void startWithDataDir();
	void buildGui();
	void askDataDir();
	void animate(irr::u32 elapsedMs);
	void propagateResize();
	void writeConfigDataDirOnly();
	//! A settings file that couldn't be read or written: on the error stream, and on
	//! screen at once or, before the GUI is there, once the editor has started.
	void tellAboutSettings(const std::string& note);
	//! `joinShown`: the notes follow the message on screen, whatever it is.
	void showSettingsNotes(bool joinShown = false);
	//! A recent.xml that can't be read is moved aside before the welcome screen reads it.
	void keepDamagedRecentAside();
	std::string settingsNotes;
	irr::core::stringw shownSettingsNotes;
	//! config.xml couldn't be read nor moved aside: it is never written over
	bool keepConfigFile = false;
	//! Takes an element off the screen from inside its own event handler: it is
	//! kept alive until the next frame, when its handler has returned.
	void retire(irr::gui::IGUIElement* element);
	void dropRetired();
	void tearDown();
	//! The mouse and keyboard steps of `OnEvent`.
	bool onMouse(const irr::SEvent::SMouseInput& event);
	bool onKey(const irr::SEvent& event);
	//! Hands a mouse or key event on in its turn: at once, or after the waiting ones.
	void inputEvent(const irr::SEvent& event);
	//! Whether a mouse or key event arriving now must wait whole, for the GUI as
	//! well as the view; `holdWhole` puts it behind the waiting ones.
	bool mustWaitWhole(const irr::SEvent& event) const;
	void holdWhole(const irr::SEvent& event);
	//! A waiting event in its turn: to the view, or routed whole.
	void handOn(const InputQueue::Waiting& entry);
	//! Keys belong to a dialog or a text box of the panels, not to the editor.
	bool keysBlocked() const;
	//! Takes the focus from whatever GUI element has it.
	void dropFocus();
	//! A press or a turn of the wheel on a window, a dialog or a button of the GUI,
	//! over the view or not: it is theirs, and the 3D view doesn't see it.
	bool pressOnWindow(const irr::SEvent::SMouseInput& event) const;
	void applyInput(const irr::SEvent& event);
	//! Hands on the events that waited for this frame, up to the next button event.
	void pumpInput();
	void keyAction(const irr::SEvent::SKeyInput& event);
	//! Keeps a drag inside the 3D view: it goes on from the opposite edge.
	void wrapCursor(irr::s32 x, irr::s32 y);
	void plainKey(irr::EKEY_CODE key);
	void shiftKey(irr::EKEY_CODE key);
	void ctrlKey(irr::EKEY_CODE key);
	//! A GUI event of an element the route table names, handed to its route object
	//! when what the route needs is there (EditorGuiRoutes.cpp); false leaves the
	//! event to the rest of `OnEvent`, with `used` what the event comes to.
	bool routeGuiEvent(const irr::SEvent::SGUIEvent& event, bool& used);
	bool reached(RouteReach reach) const;
	//! The routes of the tool bar, the dialogs and the cross-section buttons, made with the GUI.
	void buildBarRoutes();
	//! The routes of the tool box's panels and the texture selector, made with the tool box.
	void buildPanelRoutes();
	//! The answer of a file-open dialog, by the dialog's ID.
	bool fileChosen(const irr::gui::IGUIFileOpenDialog* dialog);
	//! The file dialog for a track to open, starting in the maps folder.
	void askTrackToOpen();
	//! With no track open and the welcome screen gone, nothing on screen would lead on.
	void welcomeAgainWithoutTrack();
	bool addFolder(const irr::io::path& folder, FolderArchive::Reach reach, irr::io::IFileArchive** archive);
	//! Builds the texture selector on the textures folder.
	void buildTextureSelector();
	//! The open track's terrain, its sky, or one of its roads.
	bool isTrackSubscriber(const ISubscriber* subscriber) const;
	//! A texture chosen in the selector, as one step of the history (EditorHistoryRoutes.cpp).
	void textureChosen(ISubscriber* subscriber, irr::video::ITexture* texture);
	//! The music file chosen in the music dialog, as one step of the history.
	void chooseMusic(const irr::io::path& file);
	//! Undo and redo, with the panels showing what the step gave back.
	void undo();
	void redo();
	//! The tool box and its panels (EditorToolBox.cpp).
	void buildToolBox();
	//! The extra panel's terrain pictures (EditorTerrainImageRoutes.cpp).
	void buildTerrainImageRoutes();
	//! Shows the open track's ground textures and sky on the terrain
	//! panel, and takes the welcome screen away: the track is what's on screen now.
	void showOpenedTrack();
	//! The export of "Try your track" and of the Export button (EditorTrack.cpp):
	//! into the tracks folder `folder` chose, the message saying where when that is
	//! not the data folder's.
	TrackReport exportInto(const Track& track, const ExportFolder& folder);
	ExportFolder exportFolderFor(const Track& track) const;
	//! Starts the game on the track in the tracks folder `trackDir` (EditorGame.cpp).
	void launchGame(const std::string& trackFileName, const std::string& trackDir);
	//! A game that failed in its first moments is most likely the wrong program, or
	//! one that can't take the track as it is given: the message says how it failed,
	//! in its own last words, and the executable is asked for at the next click.
	void reportGameFailure(const GameRun::Failure& failure);
	void reportGameStartError(const std::string& program, int error);
	//! The message's end: the executable is forgotten so that the next click asks.
	void forgetGame(const std::string& program, irr::core::stringw& message);
	GameRun game{QuickGameFailureMs};
	//! the exported track folder the game was started on
	std::string gameTrack;
	//! The executable dialog of "Try your track" (EditorGameRoutes.cpp).
	void askGameExecutable();
	void closeExecutableDialog();
	//! The executable dialog's keys and GUI events, before anything else sees them.
	bool executableDialogEvent(const irr::SEvent& event);
	void gameChosen(const irr::io::path& program);
	FileChoiceDialog* exeDialog = nullptr;
	//! The data folder's warnings (EditorDataWarnings.cpp).
	FolderArchive::Warn folderWarnings();
	void textureWarning(const std::string& line);
	void checkLibraryModels();
	void showDataWarnings();
	DataFolderWarnings dataWarnings;
	bool dataWarningsShown = false;
	bool viewIsBusy() const;
	//! Recovery copies (EditorRecovery.cpp).
	void catchStopSignals();
	bool stopSignalled() const;
	//! Writes the recovery copy when there are unsaved edits; false, with the reason
	//! on the error stream and in `why`, when it couldn't be written.
	bool writeRecovery(irr::core::stringw* why = nullptr);
	//! A way out the designer took (the quit question's "Ok", the close button):
	//! unsaved edits are copied first, and a copy that can't be written is said on
	//! screen, the editor staying until the designer answers.
	void leave();
	//! the way out has kept the work, or the designer chose to go without it
	bool exitSettled = false;
	void trackSaved(const irr::io::path& fileName);
	void buildWelcomeScreen();
	//! Opens a track file; when it has a newer recovery copy, asks which to open.
	void openOfferingRecovery(const irr::io::path& path);
	irr::u32 lastRecovery = 0;
	bool caretShown() const;
	//! Shows on the tool bar and the tool box which tool, mode and choice are in
	//! use, and the music (EditorActiveTools.cpp); every frame, whatever changed them.
	void showActiveTools();
	//! a game that fails sooner than this after its start never got to race; one
	//! still running then has started
	static constexpr long long QuickGameFailureMs = 5000;
	//! how often the loop looks at a game in its first moments, at the least
	static constexpr irr::u32 GameWatchPollMs = 100;

	irr::IrrlichtDevice* device = nullptr;
	irr::video::IVideoDriver* driver = nullptr;
	irr::scene::ISceneManager* sceneManager = nullptr;
	irr::gui::IGUIEnvironment* gui = nullptr;
	irr::gui::IGUIFont* font = nullptr;
	MessageWindow* messageWindow = nullptr;
	NewTrackDialog* newTrackDialog = nullptr;
	ToolBar* toolBar = nullptr;
	ToolBox* toolBox = nullptr;
	WelcomeScreen* welcomeScreen = nullptr;
	TextureSelector* textureSelector = nullptr;
	irr::gui::IGUIElement* retired = nullptr;
	//! the open track and its history; the view shows and edits it, so it comes first
	TrackDocument document;
	Viewport* viewport = nullptr;
	GuiRoutes routes;
	//! the road panel's, the terrain panel's and the cross-section buttons' route
	//! objects, which the routes own, for what the editor tells them beside events
	RoadPanelRoutes* roadRoutes = nullptr;
	TerrainPanelRoutes* terrainRoutes = nullptr;
	CrossSectionRoutes* crossSectionRoutes = nullptr;
	//! what the extra panel's terrain picture buttons do; made with the tool box
	TerrainImageRoutes* terrainImages = nullptr;
	CrossSectionEditor* crossSectionEditor = nullptr;
	//! the cross-section editor's row of buttons; it tells them of its changes
	CrossSectionButtons* crossSectionButtons = nullptr;
	//! no window manager gives the window the focus, so the editor takes it itself
	bool ownFocus = false;
	bool started = false;
	irr::io::path workingDir;
	irr::core::dimension2du screenSize;
	MouseState mouse;
	KeyState keys;
	FramePacer pacer;
	//! the drive line, start line and checkline numbers over the scene
	RaceOverlay raceOverlay;
	InputQueue input;
	//! a whole event is being routed in its turn, not arriving
	bool replaying = false;
	//! made by the viewport's camera controller, which owns it
	Indicator* indicator = nullptr;
	irr::io::path dataDir;
	irr::io::path configDir;
	irr::io::path iconDir;
	irr::io::IFileArchive* texturesArchive = nullptr;
	irr::io::IFileArchive* xmlArchive = nullptr;
	irr::io::path tracksDir;
	irr::io::path mapsDir;
	irr::io::path musicDir;
	irr::io::path gameExe;
};

//! The single `Editor`; built and initialised on the first call, null if that failed.
Editor* getEditor();

#endif
