#ifndef VTE_EDITOR_RECENTFILES_H
#define VTE_EDITOR_RECENTFILES_H

#include <string>
#include <vector>

//! recent.xml: the file names of the last tracks saved, newest first.
class RecentFiles
{
public:
	static constexpr std::size_t MaxEntries = 5;

	explicit RecentFiles(const std::string& path) : Path(path) {}

	//! The names in file order; empty when the file is missing or damaged.
	std::vector<std::string> read() const;

	//! Puts a name in front unless it is listed already (the list is never
	//! reordered), keeping at most five. A list that can't be read is moved aside
	//! first, never written over. Returns what the designer should be told: empty
	//! text when all went well.
	std::string add(const std::string& name) const;

private:
	std::string Path;
};

#endif
