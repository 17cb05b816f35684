#ifndef VTE_BASE_ATOMICFILE_H
#define VTE_BASE_ATOMICFILE_H

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

//! Replaces a file only once the new contents are safely on disk: everything goes
//! to a temporary file beside the target, every write is checked, and `commit`
//! flushes, syncs and renames it over the target. Until then, and whenever a step
//! fails, the old file stays as it was; a file never committed is removed.
//!
//! A path that is a symbolic link replaces the file the link points to, so the link
//! stays; a file that existed keeps its permissions.
class AtomicFile
{
public:
	explicit AtomicFile(const std::string& path);
	~AtomicFile();
	AtomicFile(const AtomicFile&) = delete;
	AtomicFile& operator=(const AtomicFile&) = delete;

	//! False once any write has failed; later writes are then ignored.
	bool write(const void* data, std::size_t size);
	bool write(const std::string& text) { return write(text.data(), text.size()); }

	//! Hands what was written to the disk without waiting for it, so that a later
	//! `sync` finds it on its way: files started one after the other then reach the
	//! disk together instead of each waiting for the one before.
	void startSync();
	//! Flushes, syncs and closes the temporary, leaving the rename to `commit`; false
	//! (old file intact, temporary removed) on any failure.
	bool sync();
	//! Syncs unless that was done, then renames; false (old file intact, temporary
	//! removed) on any failure.
	bool commit();

	bool ok() const { return Failed.empty(); }
	//! The file replaced: the path given, once symbolic links are followed.
	const std::string& target() const { return Path; }
	//! Why the file could not be written, for the user: the step that failed and the
	//! system's reason.
	const std::string& error() const { return Failed; }
	//! The system's reason alone ("File too large"), or the step when there is none.
	const std::string& reason() const { return Reason; }

	//! A write past the process's file-size limit then fails like any other instead
	//! of ending the program; called by every AtomicFile, and by the program at start
	//! for the writes that don't go through one.
	static void ignoreFileSizeSignal();

	//! Writes a whole file in one go.
	static bool writeWhole(const std::string& path, const std::string& contents,
		std::string* error = nullptr);

	//! What follows the target's name in a temporary file's name ("track.b3d.vte-a1B2c3").
	static constexpr const char* TempMark = ".vte-";
	//! Whether a file name is one of our temporaries: the mark and six letters or digits
	//! after a name; or, with one of `oldNames`, that name, "." and the six (the form
	//! earlier versions made).
	static bool isTemporaryName(const std::string& name, const std::vector<std::string>& oldNames = {});
	//! Removes the temporaries a killed program left in `folder`: regular files of this
	//! user with a temporary's name, last changed longer than `age` ago (a younger one
	//! may be another editor's write under way). Returns how many went.
	static int removeStale(const std::string& folder, const std::vector<std::string>& oldNames = {},
		std::chrono::seconds age = std::chrono::seconds(60));

private:
	void fail(const char* what);
	//! Removes the temporary after a failure.
	void discard();

	std::string Path;
	std::string TempPath;
	std::FILE* File = nullptr;
	std::string Failed;
	std::string Reason;
	bool Synced = false;
	bool Committed = false;
};

#endif
