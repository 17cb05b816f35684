#ifndef VTE_TRACK_MODELCOPY_H
#define VTE_TRACK_MODELCOPY_H

#include <memory>
#include <string>

class AtomicFile;

//! Copies a static object's model or texture from the editor's obj folder into an
//! exported track folder. The path comes from a track file that may be someone
//! else's, so only paths that stay inside the obj folder are copied: a track must
//! not be able to carry other files of the designer's machine into what they share.
class ModelCopy
{
public:
	//! "obj/" followed by one or more plain names joined by "/".
	static bool isInsideObjFolder(const std::string& relativePath);

	//! Copies editorDir/relativePath to folder/<its base name>, replacing the target
	//! only once the whole copy is written. False, with the reason, when the path is
	//! refused or either file can't be read or written.
	static bool copy(const std::string& editorDir, const std::string& relativePath,
		const std::string& folder, std::string* error);
	//! The same copy written to its temporary and left for the caller to commit,
	//! alone or beside other files; null, with the reason, when the path is refused or
	//! the source can't be read. A write that failed is the file's to tell at commit.
	static std::unique_ptr<AtomicFile> prepare(const std::string& editorDir, const std::string& relativePath,
		const std::string& folder, std::string* error);
};

#endif
