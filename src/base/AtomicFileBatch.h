#ifndef VTE_BASE_ATOMICFILEBATCH_H
#define VTE_BASE_ATOMICFILEBATCH_H

#include "base/AtomicFile.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

//! Several files replaced together, each as an `AtomicFile`: every one is written
//! to its temporary as it comes and started on its way to the disk; `commit` then
//! syncs them all before renaming any, and syncs each of their folders once. The
//! disk takes them in one go instead of one after the other, which for a folder of
//! small files is most of the time spent. Each file stays atomic on its own: one
//! that fails keeps its old file and stops none of the others.
class AtomicFileBatch
{
public:
	AtomicFileBatch() = default;
	AtomicFileBatch(const AtomicFileBatch&) = delete;
	AtomicFileBatch& operator=(const AtomicFileBatch&) = delete;

	//! Writes a whole file's temporary; returns its place in the batch, for `error`.
	std::size_t add(const std::string& path, const std::string& contents);
	//! A file the caller wrote (and has not committed): the batch commits it.
	std::size_t add(std::unique_ptr<AtomicFile> file);

	//! Syncs, renames, then syncs the folders; false when any file or folder failed.
	//! Called once; a batch never committed removes its temporaries.
	bool commit();

	//! Why a file could not be written; empty when it was.
	const std::string& error(std::size_t index) const;
	//! Why a folder's new names may not be on disk yet ("sync failed: " and the
	//! system's reason); empty when every folder was synced.
	const std::string& folderError() const { return FolderFailed; }

private:
	void syncFolders();

	std::vector<std::unique_ptr<AtomicFile>> Files;
	std::vector<std::string> Folders;
	std::string FolderFailed;
	bool Committed = false;
};

#endif
