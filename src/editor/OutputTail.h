#ifndef VTE_EDITOR_OUTPUTTAIL_H
#define VTE_EDITOR_OUTPUTTAIL_H

#include <cstddef>
#include <string>
#include <vector>

//! The end of what a program wrote, for a message: only the last bytes are kept,
//! so a chatty program costs no memory.
class OutputTail
{
public:
	static constexpr std::size_t Lines = 4;
	static constexpr std::size_t Width = 80;

	void add(const char* bytes, std::size_t n);
	//! The last `Lines` lines that show something, each as `shown` makes it.
	std::vector<std::string> lines() const;

	//! A line as a message may show it: cut to `Width` characters (then "..."),
	//! tabs and carriage returns as spaces, anything else but printable ASCII as
	//! "?", no spaces at its end.
	static std::string shown(const std::string& raw);

private:
	static constexpr std::size_t Keep = 4096;
	std::string Text;
};

#endif
