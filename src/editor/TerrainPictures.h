#ifndef VTE_EDITOR_TERRAINPICTURES_H
#define VTE_EDITOR_TERRAINPICTURES_H

#include <irrlicht.h>

#include <functional>
#include <string>

class FileChoiceDialog;
class MessageWindow;
class Terrain;
class TerrainPanel;
class TrackDocument;
class Viewport;

//! What the extra panel's terrain buttons do: the heights and the paint of the
//! open track's terrain to and from PNG pictures in the maps folder. Imports ask
//! for the file in a dialog that takes the file it shows, typed or picked; every import is one undo
//! step, every outcome is told in the message window (and on standard output).
class TerrainPictures
{
public:
	struct Setup
	{
		Viewport* view = nullptr;
		//! the open track, whose terrain the pictures are of; every import goes
		//! into its history as a step
		TrackDocument* document = nullptr;
		irr::gui::IGUIEnvironment* gui = nullptr;
		MessageWindow* messages = nullptr;
		//! where the Min and Max boxes are that black and white of imported heights stand for
		TerrainPanel* terrainPanel = nullptr;
		//! the maps folder, known once the data folder is
		std::function<irr::io::path()> mapsDir;
		//! takes an element off the screen from inside its own event handler
		std::function<void(irr::gui::IGUIElement*)> retire;
	};
	explicit TerrainPictures(const Setup& setup);
	~TerrainPictures();
	TerrainPictures(const TerrainPictures&) = delete;
	TerrainPictures& operator=(const TerrainPictures&) = delete;

	//! Any event of an import dialog; true when it was the terrain pictures' and is used up.
	bool event(const irr::SEvent& event);
	//! A click on one of the four buttons; false for any other ID.
	bool buttonClicked(irr::s32 id);

	//! The four actions, as the buttons and their dialogs call them; false when
	//! nothing changed or nothing was written (the message says why).
	bool importHeights(const irr::io::path& file);
	bool exportHeights();
	bool importPaint(const irr::io::path& file);
	bool exportPaint();

	//! The file a picture of the open track goes to: maps folder, file name, `suffix`.
	irr::io::path exportPath(const char* suffix) const;
	//! A height as few digits as read back to the same number.
	static std::string heightText(irr::f32 height);

private:
	//! The open track's terrain and the path its picture goes to (`suffix` after the
	//! file name); null, with a message where one is due, when there is nothing to export.
	Terrain* exportTarget(const char* suffix, std::string& path);
	bool guiEvent(const irr::SEvent::SGUIEvent& event);
	bool keyEvent(const irr::SEvent::SKeyInput& key);
	void ask(irr::s32 dialogId, const wchar_t* title);
	//! The dialog's answer: the dialog is closed and the file it names imported.
	void chosen(const irr::io::path& file);
	void closeDialog();
	//! Shows the message and writes it on standard output.
	void say(const std::string& message);
	//! A change goes on top of whatever is finished, never under a running edit.
	void endRunningEdit();
	//! The open track's terrain; null when no track is open.
	Terrain* openTerrain() const;

	Setup setup;
	//! the dialog of an import while it is open; owned
	FileChoiceDialog* dialog = nullptr;
	irr::s32 dialogId = -1;
};

#endif
