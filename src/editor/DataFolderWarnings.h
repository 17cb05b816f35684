#ifndef VTE_EDITOR_DATAFOLDERWARNINGS_H
#define VTE_EDITOR_DATAFOLDERWARNINGS_H

#include <string>
#include <vector>

//! What the data folder gave warnings about: each goes to the error stream as it
//! comes and into a list file; the designer is shown one summary after start-up
//! instead of a message each.
class DataFolderWarnings
{
public:
	enum class Kind
	{
		Folder, //!< a folder not listed (a link loop, too deep)
		Texture, //!< a texture skipped
		ObjectFile, //!< an object file of the library skipped
		Model, //!< a library object whose model is missing
		TrackName //!< a name of the open track's file the editor could not use
	};

	//! `listPath` is where the full list goes; empty: nowhere but the error stream.
	explicit DataFolderWarnings(std::string listPath = "") : ListPath(std::move(listPath)) {}
	void setListPath(const std::string& path) { ListPath = path; }

	//! Writes the line to the error stream and keeps it. `alreadyShown`: the line has
	//! gone to the error stream already.
	void add(Kind kind, const std::string& line, bool alreadyShown = false);
	std::size_t count() const { return Lines.size(); }
	std::size_t count(Kind kind) const;
	//! Drops the lines of a kind: those of the track file closed before.
	void forget(Kind kind);

	//! Replaces the list file with every line so far; false when there is no list
	//! file or it can't be written.
	bool writeList() const;
	//! The message for the designer: how many of each kind and where the full list is.
	std::wstring summary(bool listWritten) const;
	//! The message after a track file opened with names the editor could not use: the
	//! first few of them, how many more, and where the full list is.
	std::wstring trackSummary(bool listWritten) const;

private:
	//! Where the full list is, the summaries' last lines.
	std::wstring whereListed(bool listWritten) const;

	std::string ListPath;
	std::vector<std::pair<Kind, std::string>> Lines;
};

#endif
