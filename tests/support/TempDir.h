#ifndef VTE_TESTS_TEMPDIR_H
#define VTE_TESTS_TEMPDIR_H

#include <string>

//! A fresh folder under /tmp, removed with everything in it when the test ends.
class TempDir
{
public:
	TempDir();
	~TempDir();
	TempDir(const TempDir&) = delete;
	TempDir& operator=(const TempDir&) = delete;

	//! The folder, without a trailing separator.
	const std::string& path() const { return Path; }
	std::string operator/(const std::string& name) const { return Path + "/" + name; }

	//! Writes a file (making its folders) and returns its full path.
	std::string write(const std::string& name, const std::string& contents) const;
	std::string mkdir(const std::string& name) const;

	static std::string read(const std::string& path);
	static bool exists(const std::string& path);

private:
	std::string Path;
};

#endif
