#ifndef VTE_EDITOR_CONFIGFILE_H
#define VTE_EDITOR_CONFIGFILE_H

#include <string>

//! The contents of config.xml: the data directory, the game's executable and the
//! window size. Every matching element is applied in file order, so a later one
//! overrides an earlier one; other elements are ignored.
struct ConfigFile
{
	std::string dataDir;
	std::string gameExe;
	bool hasDataDir = false;
	bool hasExe = false;
	bool hasRes = false;
	long resX = 0;
	long resY = 0;

	//! False when the file is missing or damaged; the fields then stay untouched.
	bool read(const std::string& path);

	//! Whether config.xml can hold the paths and give them back unchanged.
	static bool canHold(const std::string& dataDir, const std::string& gameExe);
	//! The file's text: data_dir always, exe only when known, res only when wanted.
	//! Always well-formed; a path `canHold` refuses would not read back the same.
	static std::string format(const std::string& dataDir, const std::string& gameExe,
		bool withRes, unsigned width, unsigned height);
};

#endif
