/*
 * Makes a uniquely named folder for one test, fills and reads files in it, and deletes the whole
 * tree on destruction.
 */
#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>

namespace fs = std::filesystem;

TempDir::TempDir()
{
	std::string pattern = (fs::temp_directory_path() / "vte-test-XXXXXX").string();
	// mkdtemp overwrites the six X's in place, so it needs a writable buffer.
	if (!mkdtemp(&pattern[0]))
		throw std::runtime_error("mkdtemp failed");
	Path = pattern;
}

TempDir::~TempDir()
{
	// With an error code, a failed removal does not throw out of the destructor.
	std::error_code ignored;
	fs::remove_all(Path, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& contents) const
{
	const fs::path file = fs::path(Path) / name;
	fs::create_directories(file.parent_path());
	// The temporary stream closes as this statement ends, so the contents are flushed before the
	// path is returned.
	std::ofstream(file, std::ios::binary) << contents;
	return file.string();
}

std::string TempDir::mkdir(const std::string& name) const
{
	const fs::path dir = fs::path(Path) / name;
	fs::create_directories(dir);
	return dir.string();
}

std::string TempDir::read(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

bool TempDir::exists(const std::string& path)
{
	return fs::exists(path);
}
