#include "editor/Editor.h"

#include "editor/EditorLight.h"

#include "base/EngineConfig.h"
#include "base/GuiIds.h"
#include "base/SceneIds.h"
#include "editor/ViewArea.h"
#include "editor/X11Platform.h"
#include "viewport/Viewport.h"
#include "gui/CrossSectionButtons.h"
#include "gui/MessageWindow.h"
#include "gui/NewTrackDialog.h"
#include "gui/TextureSelector.h"
#include "gui/ToolBar.h"
#include "gui/ToolBox.h"
#include "gui/WelcomeScreen.h"
#include "roads/CrossSectionEditor.h"

#include <physfs.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

using namespace irr;

namespace
{
const wchar_t* const Caption = L"Vandrel Track Editor Beta v0.03";
const core::dimension2du FallbackWindow(1024, 768);
} // namespace

std::unique_ptr<Editor> Editor::create()
{
	std::unique_ptr<Editor> editor(new Editor());
	if (!editor->init())
		return nullptr;
	return editor;
}

Editor::Editor() : input(inputSetup()), trial(trialSetup()) {}

Editor::~Editor()
{
	// an editor whose main loop never ran (or never ended) still lets go of the
	// scene and the window before the device
	if (device)
		tearDown();
}

bool Editor::init()
{
	// one connection stays open from the first look at the screen until the window
	// exists: a server that resets when its last client leaves would otherwise reset
	// in between, and refuse the window or forget the screen's size
	void* display = X11Platform::openDisplay();
	if (!display)
	{
		const char* name = std::getenv("DISPLAY");
		std::fprintf(stderr,
			"Could not open the X display \"%s\": the editor needs a graphical desktop. Start it on one, "
			"or set DISPLAY to a running X server.\n",
			name ? name : "");
		return false;
	}
	const core::dimension2du screen = X11Platform::screenSize(display);
	const bool created = createWindow(screen);
	X11Platform::closeDisplay(display);
	if (!created)
	{
		std::fputs("Could not create the editor's OpenGL window on this display.\n", stderr);
		return false;
	}

	driver = device->getVideoDriver();
	sceneManager = device->getSceneManager();
	gui = device->getGUIEnvironment();
	screenSize = driver->getScreenSize();
	const video::SExposedVideoData& x11 = driver->getExposedVideoData();
	X11Platform::watchWindow(x11.OpenGLLinux.X11Window);
	ownFocus = !X11Platform::hasWindowManager(x11.OpenGLLinux.X11Display);

	workingDir = device->getFileSystem()->getWorkingDirectory();

	addEditorLight(sceneManager);

	device->setEventReceiver(this);
	tryDataDir();
	return true;
}

bool Editor::createWindow(const core::dimension2du& screen)
{
	IrrlichtDevice* nullDevice = createDevice(video::EDT_NULL, core::dimension2du(640, 480), 16,
		false, false, false, nullptr);
	if (!nullDevice)
		return false;
	screenSize = nullDevice->getVideoModeList()->getDesktopResolution();
	nullDevice->drop();
	readConfig();

	X11Platform::installErrorHandler();
	const bool maximise = screenSize.Width < 20 || screenSize.Height < 20;
	SIrrlichtCreationParameters params;
	params.DriverType = video::EDT_OPENGL;
	params.WindowSize = windowSizeFor(screenSize, screen);
	params.Bits = 16;
	// the ground fitted to a road lies 5 cm under its surface: with the engine's
	// 16-bit depth the free camera's far view (and the top view's 3000-unit depth)
	// can't tell them apart, and the ground shows through the road in jagged bands
	params.ZBufferBits = 24;
	params.Fullscreen = false;
	params.Stencilbuffer = false;
	params.Vsync = true;
	params.EventReceiver = nullptr;
	device = createDeviceEx(params);
	if (!device)
		return false;

	device->setResizable(true);
	device->setWindowCaption(Caption);
	if (maximise)
		device->maximizeWindow();
	return true;
}

//! The size the window is created at. An unknown desktop (0 x 0 without the video-mode
//! extension) or a tiny configured size would give an unusable window, and maximising
//! needs a window manager, so those take the X screen's size; a size beyond the
//! screen is clamped to it.
core::dimension2du Editor::windowSizeFor(core::dimension2du wanted, core::dimension2du screen)
{
	if (screen.Width == 0 || screen.Height == 0)
		screen = FallbackWindow;
	if (wanted.Width < 20 || wanted.Height < 20)
		return screen;
	wanted.Width = core::min_(wanted.Width, screen.Width);
	wanted.Height = core::min_(wanted.Height, screen.Height);
	return wanted;
}

//! Mounts a folder of the data folder through our own bounded walk (FolderArchive):
//! the engine's mount lists everything under it and follows links round and round.
bool Editor::addFolder(const io::path& folder, FolderArchive::Reach reach, io::IFileArchive** archive)
{
	io::IFileSystem* files = device->getFileSystem();
	FolderArchive* mounted = FolderArchive::mount(files, folder, reach, folderWarnings());
	if (!mounted)
		return false;
	// the file system keeps the one reference and drops it at the end
	files->addFileArchive(mounted);
	if (archive)
		*archive = mounted;
	return true;
}

void Editor::tryDataDir()
{
	if (addFolder(dataDir + "textures", FolderArchive::Reach::Tree, &texturesArchive))
	{
		// no folder configured, but the program runs inside one: name it, because the
		// engine can't mount an empty path and later relative paths must not follow
		// the working folder around
		if (dataDir.empty())
		{
			dataDir = workingDir;
			if (dataDir.lastChar() != '/')
				dataDir += "/";
			iconDir = dataDir + "editor/icons/";
		}
		startWithDataDir();
	}
	else
		askDataDir();
}

void Editor::startWithDataDir()
{
	if (!addFolder(dataDir + "editor/xml", FolderArchive::Reach::Tree, &xmlArchive))
	{
		std::fputs("Bad news: i couldn't find the xml directory.\n", stderr);
		std::fputs("Maybe the whole editor folder is missing? :(\n", stderr);
		std::exit(-1);
	}
	addFolder(dataDir, FolderArchive::Reach::OwnFiles, nullptr);
	started = true;
	// the welcome screen, built with the GUI, looks into the maps folder for recovery copies
	mapsDir = dataDir + "editor/maps";
	if (!std::filesystem::is_directory(mapsDir.c_str()))
	{
		std::fputs("Warning: maps directory doesn't exist. Creating...\n", stderr);
		PHYSFS_setWriteDir(dataDir.c_str());
		PHYSFS_mkdir("editor/maps");
	}
	buildGui();

	musicDir = dataDir + "music";
	tracksDir = dataDir + "tracks/";
	device->getFileSystem()->changeWorkingDirectoryTo(workingDir);
	buildTextureSelector();
	buildToolBox();
	addFolder(dataDir + "editor", FolderArchive::Reach::OwnFiles, nullptr);
	checkLibraryModels();
	showDataWarnings();
	// what became of the settings joins the data folder's summary rather than hide it
	settings.showNotes(true);
}

void Editor::buildGui()
{
	crossSectionEditor = std::make_unique<CrossSectionEditor>(sceneManager);
	crossSectionButtons = new CrossSectionButtons(gui, iconDir, *crossSectionEditor);
	font = gui->getFont(dataDir + "editor/font/font.xml");
	raceOverlay.setFont(font);
	if (font)
		gui->getSkin()->setFont(font);
	gui::IGUISkin* skin = gui->getSkin();
	for (s32 i = 0; i < gui::EGDC_COUNT; ++i)
	{
		video::SColor c = skin->getColor(static_cast<gui::EGUI_DEFAULT_COLOR>(i));
		c.setAlpha(255);
		skin->setColor(static_cast<gui::EGUI_DEFAULT_COLOR>(i), c);
	}

	buildView();
	messageWindow = new MessageWindow(device, screenSize);
	settings.setMessages(messageWindow);
	trial.setMessages(messageWindow);
	toolBar = new ToolBar(gui, iconDir, screenSize.Width);
	// Undo and Redo show whether they would do anything, whatever changed the history
	document.setHistoryListener([this](bool canUndo, bool canRedo) {
		if (toolBar)
			toolBar->showHistory(canUndo, canRedo);
	});
	toolBar->showHistory(document.getHistory().canUndo(), document.getHistory().canRedo());
	newTrackDialog = new NewTrackDialog(gui, screenSize);
	newTrackDialog->hide();
	viewport->setDialogOpen(false);
	buildWelcomeScreen();
	buildBarRoutes();
}

void Editor::buildView()
{
	// the free camera of the camera mode; the 3D view moves it
	scene::ICameraSceneNode* maya = sceneManager->addCameraSceneNode(nullptr, core::vector3df(0, 70, -70),
		core::vector3df(0, 0, 0), SceneId::FreeCamera, true);
	maya->setFarValue(20000.f);
	maya->setInputReceiverEnabled(false);

	scene::ICameraSceneNode* editing = sceneManager->addCameraSceneNode(nullptr,
		core::vector3df(25, 50, 30), core::vector3df(5, 10, 6), SceneId::EditingCamera, true);

	viewport = std::make_unique<Viewport>(editing, &mouse, &keys, iconDir + "indicator.b3d", document);
	viewport->setMayaCamera(maya);
	viewport->setCrossSectionEditor(crossSectionEditor.get());
	viewport->setViewArea(ViewArea(screenSize, false).rect());
	indicator = viewport->getIndicator();
	// making the indicator activated its own camera
	sceneManager->setActiveCamera(editing);
	input.attach(device, viewport.get());
}

void Editor::askDataDir()
{
	gui::IGUIFileOpenDialog* dialog = gui->addFileOpenDialog(
		L"Pls. select data directory (folder containing textures, tracks, etc.):", true, nullptr, GuiId::NoId,
		true, nullptr);
	dialog->setMinSize(core::dimension2du(600, 512));
	dialog->updateAbsolutePosition();
	const core::recti box = dialog->getAbsolutePosition();
	const s32 left = static_cast<s32>(screenSize.Width / 2) - 300;
	dialog->setRelativePosition(core::recti(left, 100, left + box.getWidth(), 100 + box.getHeight()));
}

bool Editor::setDataDir(const io::path& path)
{
	if (!addFolder(path + "textures", FolderArchive::Reach::Tree, &texturesArchive))
		return false;
	dataDir = path;
	iconDir = path + "editor/icons/";
	startWithDataDir();
	settings.writeDataDirOnly(dataDir);
	return true;
}
