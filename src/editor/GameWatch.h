#ifndef VTE_EDITOR_GAMEWATCH_H
#define VTE_EDITOR_GAMEWATCH_H

#include <cstddef>
#include <string>

//! Whether a game just started got going, judged from what it wrote and when it
//! ended during its first moments. Its exit status alone says nothing: the game
//! ends with 0 when it can't find the track. Until the watch is over, an end (with
//! any status) or a line saying the track is not found, or that the game is
//! aborting, or a fatal error, is a failure; a game still running at the end of the
//! watch with none of that has started, and nothing it does later changes that.
class GameWatch
{
public:
	enum class Verdict
	{
		Watching,
		Started,
		Failed
	};
	enum class Reason
	{
		None,
		//! it ended, with no line that says why
		Ended,
		//! a line like "Track 'NAME' not found."
		NotFound,
		//! a line with "Aborting" or "fatal"
		Aborted
	};

	explicit GameWatch(long long periodMs) : PeriodMs(periodMs) {}

	//! What the game wrote (on either stream), in pieces as they come.
	void output(const char* bytes, std::size_t n);
	//! The game ended with `status` (as GameLauncher::exitStatus gives it), `atMs` after its start.
	void ended(int status, long long atMs);
	//! The verdict `nowMs` after the start; once given it stays.
	Verdict verdict(long long nowMs);

	Reason reason() const { return Why; }
	bool hasEnded() const { return Ended; }
	int status() const { return Status; }
	//! The line that told of the failure, as it came (empty for an end alone).
	const std::string& tellingLine() const { return Telling; }

private:
	//! A whole line, while the verdict is open.
	void line(const std::string& text);
	static Reason says(const std::string& text);

	//! the longest piece of a line kept: a line without end is judged by its start
	static constexpr std::size_t LineLimit = 1024;

	long long PeriodMs;
	Verdict Given = Verdict::Watching;
	Reason Why = Reason::None;
	std::string Telling;
	std::string Partial;
	bool Ended = false;
	long long EndMs = 0;
	int Status = 0;
};

#endif
