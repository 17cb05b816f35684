#ifndef VTE_EDITOR_EDITOR_H
#define VTE_EDITOR_EDITOR_H

#include "base/FolderArchive.h"
#include "base/KeyState.h"
#include "base/MouseState.h"
#include "editor/DataFolderWarnings.h"
#include "editor/EditorInput.h"
#include "editor/EditorSettings.h"
#include "editor/ExportFolder.h"
#include "editor/FramePacer.h"
#include "editor/GameRun.h"
#include "editor/GuiRoutes.h"
#include "editor/TrackRecovery.h"
#include "editor/TrackTrial.h"
#include "editor/ViewArea.h"
#include "track/TrackDocument.h"
#include "track/TrackReport.h"
#include "viewport/RaceOverlay.h"

#include <irrlicht.h>

#include <memory>
#include <string>

class CrossSectionButtons;
class CrossSectionEditor;
class CrossSectionRoutes;
class Indicator;
class Viewport;
class MessageWindow;
class NewTrackDialog;
class TextureSelector;
class ITextureSubscriber;
class RoadPanelRoutes;
class TerrainPictures;
class TerrainPanelRoutes;
class ToolBar;
class Track;
class ToolBox;
class WelcomeScreen;

//! The application: creates the window, finds the data directory, builds the
//! editor's long-lived objects, runs the main loop and tears everything down.
//! It is also the device's event receiver. It wires a few objects of its own: the
//! track document, the 3D view over it, the settings, the recovery copy, the input
//! on its way to the view, and the game run of "Try your track".
class Editor : public irr::IEventReceiver
{
public:
	//! An editor with its window open and its data folder known or asked for; null,
	//! with the reason on the error stream, when there is no display or no window.
	static std::unique_ptr<Editor> create();
	//! Tears down what `run` has not.
	~Editor() override;
	Editor(const Editor&) = delete;
	Editor& operator=(const Editor&) = delete;

	//! The main loop; returns when the device stops running.
	bool run();

	//! Draws one frame.
	void render();
	//! One frame of the main loop's work: the input that waited for it, the 3D
	//! view's frame of `elapsedMs`, drawing.
	void step(irr::u32 elapsedMs);
	//! Writes the open track's recovery copy when it has had unsaved edits for two
	//! minutes since the last copy (the main loop calls it on every pass).
	void recoveryTick(irr::u32 now) { recovery.tick(now); }
	//! Whether the open track has edits that are not in its file.
	bool hasUnsavedEdits() const { return recovery.hasUnsavedEdits(); }
	static constexpr irr::u32 RecoveryIntervalMs = TrackRecovery::IntervalMs;

	//! Accepts a data directory chosen in the data-directory dialog.
	bool setDataDir(const irr::io::path& path);

	//! Looks at the game started last: what it wrote, whether it ended, and, in its
	//! first moments, whether it failed, which the message window then says (the
	//! main loop calls it on every pass).
	void gameTick() { trial.tick(); }
	const GameRun& getGameRun() const { return trial.getGameRun(); }
	irr::core::list<irr::core::stringc> readRecent() const { return settings.readRecent(); }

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

	bool OnEvent(const irr::SEvent& event) override;

	//! Shows the quit question; its "Ok" ends the program.
	void askToQuit();

	irr::IrrlichtDevice* getDevice() const { return device; }
	irr::video::IVideoDriver* getDriver() const { return driver; }
	irr::scene::ISceneManager* getSceneManager() const { return sceneManager; }
	irr::gui::IGUIEnvironment* getGui() const { return gui; }
	MessageWindow* getMessageWindowPtr() const { return messageWindow; }
	NewTrackDialog* getNewTrackDialogPtr() const { return newTrackDialog; }
	WelcomeScreen* getWelcomeScreenPtr() const { return welcomeScreen; }
	TextureSelector* getTextureSelectorPtr() const { return textureSelector.get(); }
	ToolBox* getToolBoxPtr() const { return toolBox.get(); }
	MouseState* getMouse() { return &mouse; }
	KeyState* getKeys() { return &keys; }
	Viewport* getViewport() const { return viewport.get(); }
	//! The open track and its history.
	TrackDocument& getDocument() { return document; }
	CrossSectionEditor* getCrossSectionEditor() const { return crossSectionEditor.get(); }
	CrossSectionButtons* getCrossSectionButtons() const { return crossSectionButtons; }
	Indicator* getIndicator() const { return indicator; }
	bool isStarted() const { return started; }
	irr::io::path getIconDir() const { return iconDir; }
	irr::io::path getMapsDir() const { return mapsDir; }
	irr::io::path getGameExe() const { return trial.getGameExe(); }

private:
	Editor();

	bool init();
	//! Reads the settings and opens the window on a screen of that size; false when
	//! no window could be made.
	bool createWindow(const irr::core::dimension2du& screen);
	static irr::core::dimension2du windowSizeFor(irr::core::dimension2du wanted, irr::core::dimension2du screen);
	void tryDataDir();
	void startWithDataDir();
	void buildGui();
	void buildView();
	void askDataDir();
	void animate(irr::u32 elapsedMs);
	void propagateResize();
	//! The settings config.xml holds, taken over as the editor starts (EditorConfig.cpp).
	void readConfig();
	void writeConfig();
	//! Adds a saved track to the recent list; what the designer should be told
	//! about the list (empty text when all went well).
	std::string addRecent(const irr::core::stringc& name) const { return settings.addRecent(name); }
	//! Takes an element off the screen from inside its own event handler: it is
	//! kept alive until the next frame, when its handler has returned.
	void retire(irr::gui::IGUIElement* element);
	void dropRetired();
	void tearDown();
	//! What `OnEvent` does before the data folder is known: the data-folder dialog's answers.
	bool beforeStart(const irr::SEvent& event);
	//! What `OnEvent` does with a mouse event once the editor has started.
	bool mouseEvent(const irr::SEvent& event);
	//! A GUI event of an element the route table names, handed to its route object
	//! when what the route needs is there (EditorGuiRoutes.cpp); false leaves the
	//! event to the rest of `OnEvent`, with `used` what the event comes to.
	bool routeGuiEvent(const irr::SEvent::SGUIEvent& event, bool& used);
	bool reached(RouteReach reach) const;
	//! The routes of the tool bar, the dialogs and the cross-section buttons, made with the GUI.
	void buildBarRoutes();
	//! The routes of the tool box's panels and the texture selector, made with the tool box.
	void buildPanelRoutes();
	//! A Ctrl shortcut: what the tool bar's button with this ID does.
	void toolBarButton(irr::s32 id);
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
	bool isTrackSubscriber(const ITextureSubscriber* subscriber) const;
	//! A texture chosen in the selector, as one step of the history (EditorHistoryRoutes.cpp).
	void textureChosen(ITextureSubscriber* subscriber, irr::video::ITexture* texture);
	//! The music file chosen in the music dialog, as one step of the history.
	void chooseMusic(const irr::io::path& file);
	//! Undo and redo, with the panels showing what the step gave back.
	void undo();
	void redo();
	//! The tool box and its panels (EditorToolBox.cpp).
	void buildToolBox();
	//! The extra panel's terrain pictures (EditorTerrainPictures.cpp).
	void buildTerrainPictures();
	//! Shows the open track's ground textures and sky on the terrain
	//! panel, and takes the welcome screen away: the track is what's on screen now.
	void showOpenedTrack();
	//! Runs the track check on the open track and shows what it found.
	void checkTrack();
	//! The export of "Try your track" and of the Export button (EditorTrack.cpp):
	//! into the tracks folder `folder` chose, the message saying where when that is
	//! not the data folder's.
	TrackReport exportInto(const ExportFolder& folder);
	ExportFolder exportFolderFor(const Track& track) const;
	//! "Try your track" (TrackTrial), made with the editor.
	TrackTrial::Setup trialSetup();
	//! The data folder's warnings (EditorDataWarnings.cpp).
	FolderArchive::Warn folderWarnings();
	void textureWarning(const std::string& line);
	void checkLibraryModels();
	void showDataWarnings();
	//! The open track file's names the editor could not use, in the data warnings and on screen.
	void showTrackNameWarnings();
	DataFolderWarnings dataWarnings;
	bool dataWarningsShown = false;
	bool viewIsBusy() const;
	//! A way out the designer took (the quit question's "Ok", the close button):
	//! unsaved edits are copied first (EditorRecovery.cpp).
	void leave();
	//! A good save: the history's saved mark and the recovery copy follow.
	void trackSaved(const irr::io::path& fileName);
	void buildWelcomeScreen();
	//! Opens a track file; when it has a newer recovery copy, asks which to open.
	void openOfferingRecovery(const irr::io::path& path);
	bool caretShown() const;
	//! Shows on the tool bar and the tool box which tool, mode and choice are in
	//! use, and the music (EditorActiveTools.cpp); every frame, whatever changed them.
	void showActiveTools();
	//! The road panel's CHECKLINE button, pressed while its tool is in use.
	void showCheckLinePressed(bool inUse);
	//! The input's part of the editor: the view's area, its shortcuts (EditorEvents.cpp).
	EditorInput::Setup inputSetup();
	ViewArea viewArea() const;

	irr::IrrlichtDevice* device = nullptr;
	irr::video::IVideoDriver* driver = nullptr;
	irr::scene::ISceneManager* sceneManager = nullptr;
	irr::gui::IGUIEnvironment* gui = nullptr;
	irr::gui::IGUIFont* font = nullptr;
	MessageWindow* messageWindow = nullptr;
	NewTrackDialog* newTrackDialog = nullptr;
	ToolBar* toolBar = nullptr;
	std::unique_ptr<ToolBox> toolBox;
	WelcomeScreen* welcomeScreen = nullptr;
	std::unique_ptr<TextureSelector> textureSelector;
	irr::gui::IGUIElement* retired = nullptr;
	//! the open track and its history; the view shows and edits it, so it comes first
	TrackDocument document;
	std::unique_ptr<Viewport> viewport;
	GuiRoutes routes;
	//! the road panel's, the terrain panel's and the cross-section buttons' route
	//! objects, which the routes own, for what the editor tells them beside events
	RoadPanelRoutes* roadRoutes = nullptr;
	TerrainPanelRoutes* terrainRoutes = nullptr;
	CrossSectionRoutes* crossSectionRoutes = nullptr;
	//! what the extra panel's terrain picture buttons do; made with the tool box
	TerrainPictures* terrainPictures = nullptr;
	std::unique_ptr<CrossSectionEditor> crossSectionEditor;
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
	//! made by the viewport's camera controller, which owns it
	Indicator* indicator = nullptr;
	irr::io::path dataDir;
	irr::io::path iconDir;
	irr::io::IFileArchive* texturesArchive = nullptr;
	irr::io::IFileArchive* xmlArchive = nullptr;
	irr::io::path tracksDir;
	irr::io::path mapsDir;
	irr::io::path musicDir;
	EditorSettings settings;
	TrackRecovery recovery{document, mapsDir};
	EditorInput input;
	TrackTrial trial;
};

#endif
