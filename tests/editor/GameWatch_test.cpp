/*
 * Feeds scripted events to the watch and checks its verdicts without starting a process or
 * waiting. Each case is a list of steps played in order on one watch: output and ends go in, and
 * looks compare the verdict at a given time. After the last step the reason and the line that gave
 * it are compared. Times are plain numbers handed in by the steps, so a watch of five seconds is
 * tested at once.
 */
#include "editor/GameWatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Verdict = GameWatch::Verdict;
using Reason = GameWatch::Reason;

//! One thing that happens to the watch: output, the game's end, or a look at the
//! verdict at a time, with what it must be then.
struct Step
{
	enum Kind
	{
		Output,
		End,
		Look
	} kind;
	std::string text;
	// The time handed to the watch with an end or a look; output carries none, so it stays 0
	// there.
	long long ms = 0;
	int status = 0;
	// Compared in a look alone; the other kinds of step leave it at its default.
	Verdict expected = Verdict::Watching;
};

Step out(const std::string& text) { return {Step::Output, text}; }
Step end(int status, long long ms) { return {Step::End, "", ms, status}; }
Step look(long long ms, Verdict expected) { return {Step::Look, "", ms, 0, expected}; }
} // namespace

TEST(GameWatch, AnEndOrTheGamesOwnWordsInItsFirstMomentsAreAFailureItsStatusAlonePasses)
{
	// In milliseconds. A look at exactly 5000 already gives Started, and an end at 6000 is no
	// failure, even when the first look comes later still.
	const long long period = 5000;
	struct Case
	{
		const char* what;
		std::vector<Step> steps;
		Reason reason;
		std::string telling;
	} cases[] = {
		{"nothing yet", {out("Loading karts\n"), look(100, Verdict::Watching)}, Reason::None, ""},
		{"running at the end of the watch", {out("Loading karts\nLoading track\n"), look(period, Verdict::Started)},
			Reason::None, ""},
		// the game's way of saying it can't find the track
		{"an end with status 0",
			{out("Track 'try' not found.\nAborting\n"), end(0, 40), look(60, Verdict::Failed)}, Reason::NotFound,
			"Track 'try' not found."},
		{"an end with status 0 and nothing said", {end(0, 200), look(210, Verdict::Failed)}, Reason::Ended, ""},
		{"an end with an error", {out("bye\n"), end(1, 300), look(300, Verdict::Failed)}, Reason::Ended, ""},
		{"aborting while still running", {out("Loading\nAborting\n"), look(1000, Verdict::Failed)}, Reason::Aborted,
			"Aborting"},
		{"a fatal error in capitals", {out("FATAL: no display\n"), look(1000, Verdict::Failed)}, Reason::Aborted,
			"FATAL: no display"},
		{"the first telling line is the reason", {out("Fatal: x\nTrack 'a' not found.\n"), look(10, Verdict::Failed)},
			Reason::Aborted, "Fatal: x"},
		{"a line that comes in pieces", {out("Track 'try' not"), look(10, Verdict::Watching), out(" found.\n"),
			look(20, Verdict::Failed)}, Reason::NotFound, "Track 'try' not found."},
		{"last words without a line feed", {out("Aborting"), look(10, Verdict::Watching), end(0, 20),
			look(30, Verdict::Failed)}, Reason::Aborted, "Aborting"},
		{"an end after the watch, seen late", {out("racing\n"), end(0, period + 1000), look(period + 2000, Verdict::Started)},
			Reason::None, ""},
		{"a long line judged by its start", {out("Track 'a' not found " + std::string(5000, 'x') + "\n"),
			look(10, Verdict::Failed)}, Reason::NotFound, "Track 'a' not found " + std::string(1004, 'x')},
		// the game starts without what its data folder lacks: no reason to stop trying
		{"a texture the game lacks", {out("Texture 'grass.png' not found.\nModel not found\n"), look(period, Verdict::Started)},
			Reason::None, ""},
		// what the game says or does once it has started is its own business
		{"words and an end after the verdict",
			{look(period, Verdict::Started), out("Texture not found\nAborting\n"), end(1, period + 10),
				look(period + 20, Verdict::Started)},
			Reason::None, ""},
		{"the verdict stays once given", {end(3, 10), look(20, Verdict::Failed), look(period * 2, Verdict::Failed)},
			Reason::Ended, ""},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		// A new watch for each case, since a verdict once given stays and would carry over into
		// the next one.
		GameWatch watch(period);
		for (const Step& step : c.steps)
		{
			if (step.kind == Step::Output)
				watch.output(step.text.data(), step.text.size());
			else if (step.kind == Step::End)
				watch.ended(step.status, step.ms);
			else
				EXPECT_EQ(watch.verdict(step.ms), step.expected) << "at " << step.ms << " ms";
		}
		// Read after all steps, so words and an end that follow Started must have changed neither
		// the reason nor the line.
		EXPECT_EQ(watch.reason(), c.reason);
		EXPECT_EQ(watch.tellingLine(), c.telling);
	}
}
