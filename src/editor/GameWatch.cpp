/*
 * Judges a program's first moments from its output and its end. output and ended gather the
 * evidence, line by line, and verdict weighs it against the clock. Once verdict has answered
 * Failed or Started, that answer stays and further output is ignored.
 */
#include "editor/GameWatch.h"

#include <algorithm>
#include <cctype>

namespace
{
bool contains(const std::string& lowered, const char* word)
{
	return lowered.find(word) != std::string::npos;
}
} // namespace

void GameWatch::output(const char* bytes, std::size_t n)
{
	for (std::size_t i = 0; i < n && Given == Verdict::Watching; ++i)
	{
		// A line longer than LineLimit is judged by its beginning; the rest is dropped up to the
		// line feed.
		if (bytes[i] == '\n')
		{
			line(Partial);
			Partial.clear();
		}
		else if (Partial.size() < LineLimit)
			Partial += bytes[i];
	}
}

void GameWatch::ended(int status, long long atMs)
{
	if (Ended)
		return;
	// its last words may have no line feed after them
	if (!Partial.empty())
	{
		line(Partial);
		Partial.clear();
	}
	Ended = true;
	EndMs = atMs;
	Status = status;
}

GameWatch::Verdict GameWatch::verdict(long long nowMs)
{
	if (Given != Verdict::Watching)
		return Given;
	// A telling line counts before the end does. Otherwise, with a period of 5000 ms, an end at
	// 4999 is a failure even with status 0, and one at 5000 is a start.
	if (Why != Reason::None)
		Given = Verdict::Failed;
	else if (Ended && EndMs < PeriodMs)
	{
		Why = Reason::Ended;
		Given = Verdict::Failed;
	}
	else if (Ended || nowMs >= PeriodMs)
		Given = Verdict::Started;
	return Given;
}

void GameWatch::line(const std::string& text)
{
	// The first telling line is kept; later ones are often only its consequences.
	if (Given != Verdict::Watching || Why != Reason::None)
		return;
	Why = says(text);
	if (Why != Reason::None)
		Telling = text;
}

GameWatch::Reason GameWatch::says(const std::string& text)
{
	std::string lowered = text;
	std::transform(lowered.begin(), lowered.end(), lowered.begin(),
		[](unsigned char c) { return static_cast<char>(std::tolower(c)); });
	// only the track: a texture or model the game lacks is a warning it starts with
	if (contains(lowered, "track '") && contains(lowered, "' not found"))
		return Reason::NotFound;
	if (contains(lowered, "aborting") || contains(lowered, "fatal"))
		return Reason::Aborted;
	return Reason::None;
}
