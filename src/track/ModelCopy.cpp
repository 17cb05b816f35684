/*
 * Copies one file from under the editor's obj folder in two stages: the path is checked and the
 * bytes are streamed into an AtomicFile, then a commit finishes the copy. One method runs both
 * stages, the other hands the uncommitted file to its caller. A refusal or failure writes its
 * reason through `error`, which must not be null.
 */
#include "track/ModelCopy.h"

#include "base/AtomicFile.h"
#include "track/PlainFileName.h"

#include <cstdio>
#include <memory>
#include <cstring>
#include <cerrno>

bool ModelCopy::isInsideObjFolder(const std::string& relativePath)
{
	if (relativePath.compare(0, 4, "obj/") != 0)
		return false;
	size_t start = 4;
	while (true)
	{
		const size_t slash = relativePath.find('/', start);
		// At the last part `slash` is npos and serves as the length, so substr takes the rest:
		// "obj/a/b.png" gives "a", then "b.png".
		const std::string part = relativePath.substr(start, slash == std::string::npos ? slash : slash - start);
		if (!PlainFileName::isPlain(part))
			return false;
		if (slash == std::string::npos)
			return true;
		start = slash + 1;
	}
}

std::unique_ptr<AtomicFile> ModelCopy::prepare(const std::string& editorDir, const std::string& relativePath,
	const std::string& folder, std::string* error)
{
	if (!isInsideObjFolder(relativePath))
	{
		*error = "refused to copy \"" + relativePath + "\": it is not a file of the obj folder";
		return nullptr;
	}
	const std::string source = editorDir + "/" + relativePath;
	std::FILE* in = std::fopen(source.c_str(), "rb");
	if (!in)
	{
		*error = "couldn't read " + relativePath + ": " + std::strerror(errno);
		return nullptr;
	}
	// Subfolders are dropped, so "obj/a/b.png" and "obj/c/b.png" have the same target.
	auto out = std::make_unique<AtomicFile>(folder + "/" + relativePath.substr(relativePath.rfind('/') + 1));
	char buffer[1 << 16];
	size_t got;
	while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
		if (!out->write(buffer, got))
			break;
	// fread returns 0 at the end and on an error alike; ferror tells them apart and must be asked
	// before the stream is closed.
	const bool readFailed = std::ferror(in) != 0;
	std::fclose(in);
	if (readFailed)
	{
		*error = "couldn't read " + relativePath;
		return nullptr;
	}
	return out;
}

bool ModelCopy::copy(const std::string& editorDir, const std::string& relativePath,
	const std::string& folder, std::string* error)
{
	const std::unique_ptr<AtomicFile> out = prepare(editorDir, relativePath, folder, error);
	if (!out)
		return false;
	if (!out->commit())
	{
		*error = "couldn't copy " + relativePath + ": " + out->error();
		return false;
	}
	return true;
}
