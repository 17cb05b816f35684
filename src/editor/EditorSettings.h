#ifndef VTE_EDITOR_EDITORSETTINGS_H
#define VTE_EDITOR_EDITORSETTINGS_H

#include <irrlicht.h>

#include <string>

class MessageWindow;

//! The editor's settings on disk: config.xml (data folder, game, window size) and
//! the recent tracks, in the program's folder when a config.xml is there, else in
//! ~/.vdl-te. A file that can't be read or written is said on the error stream and
//! on screen, at once or, before the message window is there, once it is.
class EditorSettings
{
public:
	//! What config.xml holds; each part only when the file has it.
	struct Values
	{
		bool hasWindowSize = false;
		irr::core::dimension2du windowSize;
		bool hasDataDir = false;
		irr::io::path dataDir;
		bool hasGameExe = false;
		irr::io::path gameExe;
	};

	//! Finds the settings' folder (making ~/.vdl-te when there is none) and reads config.xml.
	Values read();
	//! Writes the game and the window size; the data folder stays the file's.
	void write(const irr::io::path& gameExe, const irr::core::dimension2du& windowSize);
	//! A data folder chosen in the data-folder dialog, the file's only setting.
	void writeDataDirOnly(const irr::io::path& dataDir);
	//! Whether there is a folder to write into (the settings were looked for).
	bool known() const { return !configDir.empty(); }
	//! The settings' folder; empty before `read`.
	const irr::io::path& getConfigDir() const { return configDir; }

	//! Where the notes go on screen from now on; null before the GUI and after it.
	void setMessages(MessageWindow* window) { messages = window; }
	//! A settings file that couldn't be read or written.
	void tell(const std::string& note);
	//! `joinShown`: the notes follow the message on screen, whatever it is.
	void showNotes(bool joinShown = false);

	//! A recent.xml that can't be read is moved aside before the welcome screen reads it.
	void keepDamagedRecentAside();
	irr::core::list<irr::core::stringc> readRecent() const;
	//! Adds a saved track to the recent list; what the designer should be told
	//! about the list (empty text when all went well).
	std::string addRecent(const irr::core::stringc& name) const;

private:
	std::string file(const char* name) const;

	irr::io::path configDir;
	MessageWindow* messages = nullptr;
	std::string notes;
	irr::core::stringw shownNotes;
	//! config.xml couldn't be read nor moved aside: it is never written over
	bool keepConfigFile = false;
};

#endif
