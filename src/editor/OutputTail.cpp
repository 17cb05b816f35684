/*
 * Gathers a program's output as raw bytes and makes readable lines of it only when asked, walking
 * back from the end.
 */
#include "editor/OutputTail.h"

void OutputTail::add(const char* bytes, std::size_t n)
{
	// Trimming waits until the text passes 8192 bytes, then keeps the last 4096, so small
	// additions don't each shift the whole text.
	Text.append(bytes, n);
	if (Text.size() > 2 * Keep)
		Text.erase(0, Text.size() - Keep);
}

std::vector<std::string> OutputTail::lines() const
{
	std::vector<std::string> out;
	std::size_t end = Text.size();
	while (end > 0 && out.size() < Lines)
	{
		// With "a\nb\n" the first pass finds an empty piece, which is skipped and not counted; the
		// next two give "b" and "a".
		const std::size_t start = Text.rfind('\n', end - 1);
		const std::size_t from = start == std::string::npos ? 0 : start + 1;
		std::string line = shown(Text.substr(from, end - from));
		if (!line.empty())
			out.insert(out.begin(), line);
		if (start == std::string::npos)
			break;
		end = start;
	}
	return out;
}

std::string OutputTail::shown(const std::string& raw)
{
	std::string line;
	for (char c : raw)
	{
		// Tested before a character is added, so a raw line of exactly 80 gets no dots.
		if (line.size() == Width)
		{
			line += "...";
			break;
		}
		if (c == '\r' || c == '\t')
			c = ' ';
		line += (c >= 0x20 && c <= 0x7E) ? c : '?';
	}
	while (!line.empty() && line.back() == ' ')
		line.pop_back();
	return line;
}
