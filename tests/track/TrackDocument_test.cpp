// The track document: its history of edits, the saved mark, and the tracks it
// opens, replaces and closes.
#include "SceneCount.h"
#include "TrackFileScene.h"

#include "commands/ICmd.h"
#include "track/TrackDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace irr;

namespace
{
//! Renames the track as typing in a name box would; the notches of one drag (the
//! same `drag`) fold into one step, as a bar dragged along does.
class Rename : public ICmd
{
public:
	// The parameter hides the member of the same name, so before takes the name as it stands ahead
	// of the assignment in the body. Renames left at the default drag 0 count as one drag and can
	// fold into each other.
	Rename(Track& track, const wchar_t* to, int drag = 0) : track(track), before(track.name), after(to), drag(drag)
	{
		track.name = after; // handed over applied
	}
	void redo() override { track.name = after; }
	void undo() override { track.name = before; }
	bool mergeWith(const ICmd& next) override
	{
		// The cast gives null for another kind of command, which then stays a step of its own.
		const Rename* more = dynamic_cast<const Rename*>(&next);
		if (!more || more->drag != drag)
			return false;
		// The new end is taken over while before stays as it was: a to b followed by b to bb
		// becomes one step from a to bb, and one undo goes back to a.
		after = more->after;
		return true;
	}

private:
	// Held by reference, so the command must not be undone or redone once its track is gone.
	Track& track;
	core::stringw before;
	core::stringw after;
	int drag;
};

// Runs a document on a real scene: tests open small tracks made by track(), edit them through
// rename() and compare the name, the history's size and the saved mark. listen() turns the
// document's calls into texts such as "first/2", so one comparison checks both their order and the
// state at each call. s is declared ahead of doc, so the scene is built first and destroyed after
// the document.
class TrackDocumentTest : public ::testing::Test
{
protected:
	//! A new track called `name`, saved to its file name `fileName`.
	std::unique_ptr<Track> track(const wchar_t* name, const char* fileName = "doc")
	{
		std::unique_ptr<Track> made(new Track(s.scene(), 20.f, 20.f));
		made->name = name;
		made->fileName = fileName;
		return made;
	}
	// Needs an open track, since getTrack() is dereferenced. The name has already changed by the
	// time push gets the command.
	void rename(const wchar_t* to, int drag = 0) { doc.push(std::make_unique<Rename>(*doc.getTrack(), to, drag)); }
	std::wstring name() const { return doc.getTrack()->name.c_str(); }
	TrackReport save() { return doc.save(s.mapsDir().c_str()); }
	//! Everything the listener hears, in order, with what was open at the time.
	void listen()
	{
		TrackDocument::Listener listener;
		// Each callback reads the state at the moment of its call. What happened before listen()
		// goes unrecorded, so a test can set up its track first.
		listener.closing = [this] { heard.push_back(std::string("closing ") + open()); };
		listener.closed = [this] { heard.push_back(std::string("closed ") + open()); };
		listener.opened = [this] { heard.push_back(std::string("opened ") + open()); };
		doc.setListener(listener);
	}
	//! The open track's file name and how many steps the history holds.
	std::string open() const
	{
		// The null check matters because closed is told when no track is open any more.
		const std::string file = doc.getTrack() ? doc.getTrack()->fileName.c_str() : "none";
		return file + "/" + std::to_string(doc.getHistory().size());
	}

	TrackFileScene s;
	TrackDocument doc;
	std::vector<std::string> heard;
};
} // namespace

TEST_F(TrackDocumentTest, PushedEditsUndoAndRedoInOrderAndTheHistoryListenerHearsEachStep)
{
	ASSERT_TRUE(doc.setTrack(track(L"a")));
	std::vector<std::pair<bool, bool>> told;
	doc.setHistoryListener([&](bool canUndo, bool canRedo) { told.emplace_back(canUndo, canRedo); });
	// Different drag numbers keep the two edits from folding into one step.
	rename(L"b", 1);
	rename(L"c", 2);
	EXPECT_EQ(doc.getHistory().size(), 2u);
	doc.undo();
	EXPECT_EQ(name(), L"b");
	doc.undo();
	EXPECT_EQ(name(), L"a");
	doc.undo(); // nothing left to undo
	EXPECT_EQ(name(), L"a");
	doc.redo();
	EXPECT_EQ(name(), L"b");
	rename(L"d", 3); // the redo tail ("c") goes
	EXPECT_EQ(doc.getHistory().size(), 2u);
	EXPECT_FALSE(doc.getHistory().canRedo());
	// Seven calls give six entries: b and c pushed, two undos, the redo and d pushed. The undo
	// with nothing left tells nothing, and neither does setting the listener.
	EXPECT_EQ(told, (std::vector<std::pair<bool, bool>>{
						{true, false}, {true, false}, {true, true}, {false, true}, {true, true}, {true, false}}));
}

TEST_F(TrackDocumentTest, APushWithNothingInItIsNoStep)
{
	ASSERT_TRUE(doc.setTrack(track(L"a")));
	doc.push(nullptr);
	EXPECT_EQ(doc.getHistory().size(), 0u);
	EXPECT_FALSE(doc.isModified());
}

TEST_F(TrackDocumentTest, TheSavedMarkFollowsSavesUndoAndRedo)
{
	ASSERT_TRUE(doc.setTrack(track(L"a")));
	struct Step
	{
		const char* what;
		std::function<void()> act;
		bool modified;
		const wchar_t* name;
	};
	// The rows run in order on one document, each starting from the state the last one left. The
	// row with "d" needs more than a comparison of positions: the save was made with one step in
	// the history, and after "d" there is again one step, yet the file holds "b". The undo after
	// it gives "a", which isn't on disk either, so the track stays modified until the next save.
	const std::vector<Step> steps = {
		{"a track just opened", [] {}, false, L"a"},
		{"an edit", [&] { rename(L"b", 1); }, true, L"b"},
		{"a save", [&] { EXPECT_TRUE(save().ok); }, false, L"b"},
		{"the saved step undone", [&] { doc.undo(); }, true, L"a"},
		{"and redone: the state on disk again", [&] { doc.redo(); }, false, L"b"},
		{"another edit", [&] { rename(L"c", 2); }, true, L"c"},
		{"undone: back on disk", [&] { doc.undo(); }, false, L"b"},
		{"undone once more", [&] { doc.undo(); }, true, L"a"},
		{"an edit in place of the saved step, which no undo reaches now", [&] { rename(L"d", 3); }, true, L"d"},
		{"undone", [&] { doc.undo(); }, true, L"a"},
		{"a save again", [&] { EXPECT_TRUE(save().ok); }, false, L"a"},
	};
	for (const Step& step : steps)
	{
		step.act();
		EXPECT_EQ(doc.isModified(), step.modified) << step.what;
		EXPECT_EQ(name(), step.name) << step.what;
	}
}

TEST_F(TrackDocumentTest, ASaveThatFailsKeepsTheEditsUnsaved)
{
	ASSERT_TRUE(doc.setTrack(track(L"a")));
	// A good save first, so that there is a mark which the failing save could wrongly move.
	ASSERT_TRUE(save().ok);
	rename(L"b");
	// The folder is not created here, so the save has nowhere to write.
	const std::string missing = s.dir / "no-such-folder";
	const TrackReport report = doc.save(missing.c_str());
	EXPECT_FALSE(report.ok);
	EXPECT_FALSE(report.message.empty());
	EXPECT_TRUE(doc.isModified()) << "the edit is still not on disk";
	doc.undo();
	EXPECT_FALSE(doc.isModified()) << "the good save is still the state on disk";
}

TEST_F(TrackDocumentTest, ACopyUnderAnotherNameLeavesTheSavedMarkAlone)
{
	ASSERT_TRUE(doc.setTrack(track(L"a")));
	rename(L"b");
	const TrackReport report = doc.saveCopy(s.mapsDir().c_str(), "doc.copy");
	EXPECT_TRUE(report.ok) << TrackFileScene::core_string(report.message);
	EXPECT_TRUE(TempDir::exists(s.mapsDir() + "/doc.copy"));
	EXPECT_FALSE(TempDir::exists(s.mapsDir() + "/doc")) << "the track's own file is not written";
	// The edit is in the copy but not in the track's own file, so it still counts as unsaved.
	EXPECT_TRUE(doc.isModified());
}

TEST_F(TrackDocumentTest, WithoutATrackSavingAndExportingWriteNothingAndSaySo)
{
	EXPECT_FALSE(save().ok);
	EXPECT_FALSE(doc.saveCopy(s.mapsDir().c_str(), "x").ok);
	EXPECT_FALSE(doc.exportTrack(s.tracksDir().c_str(), s.mapsDir().c_str()).ok);
	EXPECT_FALSE(doc.isModified());
}

TEST_F(TrackDocumentTest, NotchesOfOneDragAreOneStepUntilAPressSealsIt)
{
	ASSERT_TRUE(doc.setTrack(track(L"a")));
	rename(L"b", 1);
	rename(L"bb", 1);
	rename(L"bbb", 1);
	EXPECT_EQ(doc.getHistory().size(), 1u) << "one drag, one step";
	rename(L"x", 2);
	EXPECT_EQ(doc.getHistory().size(), 2u) << "another drag is a step of its own";
	doc.seal(); // a new press of the mouse on the same bar
	// Without the seal this notch would fold into "x", as both have drag 2, and the size would
	// stay 2.
	rename(L"xx", 2);
	EXPECT_EQ(doc.getHistory().size(), 3u);
	doc.undo();
	doc.undo();
	EXPECT_EQ(name(), L"bbb") << "the whole first drag is the first step";
	doc.undo();
	EXPECT_EQ(name(), L"a");
	doc.redo();
	rename(L"y", 1); // after an undo or a redo, the next notch starts a step
	// The two steps are the first drag and "y"; the redo tail with "x" and "xx" is dropped. Had
	// "y" folded into the first step, the undo below would land on "a" instead of "bbb".
	EXPECT_EQ(doc.getHistory().size(), 2u);
	doc.undo();
	EXPECT_EQ(name(), L"bbb");
}

TEST_F(TrackDocumentTest, ANotchOfTheSameDragAfterASaveIsANewStepSoTheSavedStateStaysReachable)
{
	ASSERT_TRUE(doc.setTrack(track(L"a")));
	rename(L"b", 1);
	rename(L"bb", 1);
	ASSERT_TRUE(save().ok);
	// Folded into the saved step, this would make one step from "a" to "bbb", and no undo or redo
	// could reach the "bb" that is on disk.
	rename(L"bbb", 1);
	EXPECT_EQ(doc.getHistory().size(), 2u);
	EXPECT_TRUE(doc.isModified());
	doc.undo();
	EXPECT_EQ(name(), L"bb");
	EXPECT_FALSE(doc.isModified()) << "the saved state is one undo away";
}

TEST_F(TrackDocumentTest, OpeningATrackReplacesTheOpenOneClearsTheHistoryAndTellsTheView)
{
	const std::size_t empty = SceneCount::all(s.root());
	ASSERT_TRUE(doc.setTrack(track(L"a", "first")));
	rename(L"b");
	rename(L"c", 1);
	listen();
	std::unique_ptr<Track> second = track(L"z", "second");
	// Taken before the move below, which leaves second empty.
	Track* expected = second.get();
	// Counted while both tracks have their nodes in the scene: a track adds them when it is made,
	// not when the document opens it.
	const std::size_t withBoth = SceneCount::all(s.root());
	ASSERT_TRUE(doc.setTrack(std::move(second)));
	EXPECT_EQ(doc.getTrack(), expected);
	EXPECT_EQ(doc.getHistory().size(), 0u);
	EXPECT_FALSE(doc.isModified());
	EXPECT_FALSE(doc.getHistory().canUndo());
	// The old track is still there with its two steps at closing, and both are gone at closed,
	// before the new one is announced.
	EXPECT_EQ(heard, (std::vector<std::string>{"closing first/2", "closed none/0", "opened second/0"}));
	EXPECT_LT(SceneCount::all(s.root()), withBoth) << "the first track left the scene";
	doc.close();
	EXPECT_EQ(SceneCount::all(s.root()), empty);
}

TEST_F(TrackDocumentTest, ClosingClearsTheHistoryAndTellsClosingWhileTheTrackIsStillThereThenClosed)
{
	const std::size_t empty = SceneCount::all(s.root());
	ASSERT_TRUE(doc.setTrack(track(L"a", "only")));
	rename(L"b");
	listen();
	doc.close();
	EXPECT_EQ(heard, (std::vector<std::string>{"closing only/1", "closed none/0"}));
	EXPECT_EQ(doc.getTrack(), nullptr);
	EXPECT_EQ(doc.getHistory().size(), 0u);
	EXPECT_FALSE(doc.isModified());
	EXPECT_EQ(SceneCount::all(s.root()), empty) << "nothing of the track stays in the scene";
}

TEST_F(TrackDocumentTest, AnInvalidTrackIsRefusedAndTheOpenOneStaysWithItsHistory)
{
	ASSERT_TRUE(doc.setTrack(track(L"a", "kept")));
	rename(L"b");
	listen();
	// Counted before the damaged file is loaded, so the comparison at the end also shows that the
	// refused track leaves no nodes behind.
	const std::size_t before = SceneCount::all(s.root());
	TrackReport report;
	const std::string damaged = s.dir.write("editor/maps/damaged", "not a track file at all");
	std::unique_ptr<Track> invalid = s.load(damaged, report);
	ASSERT_FALSE(invalid->isValid());
	EXPECT_FALSE(doc.setTrack(std::move(invalid)));
	// Null is refused like an invalid track; it is no way to close the open one.
	EXPECT_FALSE(doc.setTrack(nullptr));
	EXPECT_EQ(doc.getTrack()->fileName, core::stringc("kept"));
	EXPECT_EQ(name(), L"b");
	EXPECT_EQ(doc.getHistory().size(), 1u);
	EXPECT_TRUE(heard.empty()) << "the view keeps what it shows";
	EXPECT_EQ(SceneCount::all(s.root()), before);
}

TEST_F(TrackDocumentTest, ANewTrackHasItsNamesAndSizeAndNothingToUndo)
{
	ASSERT_TRUE(doc.setTrack(track(L"a", "old")));
	rename(L"b");
	listen();
	TrackDocument::NewTrack what;
	what.name = L"Caf\u00e9 loop";
	what.designer = L"Ann";
	what.fileName = "loop";
	// One size serves both sides, so the ground is 30 by 30.
	what.size = 30.f;
	what.gravityRoads = true;
	ASSERT_TRUE(doc.create(s.scene(), what));
	const Track* made = doc.getTrack();
	EXPECT_EQ(made->name, what.name);
	EXPECT_EQ(made->designer, what.designer);
	EXPECT_EQ(made->fileName, what.fileName);
	EXPECT_TRUE(made->gravityRoads);
	ASSERT_NE(made->getTerrain(), nullptr);
	EXPECT_EQ(made->getTerrain()->getSizeX(), 30.f);
	EXPECT_EQ(made->getTerrain()->getSizeZ(), 30.f);
	EXPECT_EQ(doc.getHistory().size(), 0u);
	EXPECT_FALSE(doc.isModified());
	// A new track replaces the open one with the same calls in the same order as setTrack does.
	EXPECT_EQ(heard, (std::vector<std::string>{"closing old/1", "closed none/0", "opened loop/0"}));
}

TEST_F(TrackDocumentTest, OpeningAFileLoadsItInPlaceOfTheOpenTrack)
{
	ASSERT_TRUE(doc.setTrack(track(L"saved", "stored")));
	ASSERT_TRUE(save().ok);
	doc.close();
	ASSERT_TRUE(doc.setTrack(track(L"a", "other")));
	// The open track is now called "b", so the name "saved" further down can only come from the
	// file.
	rename(L"b");
	const TrackReport report = doc.open(s.scene(), (s.mapsDir() + "/stored").c_str());
	EXPECT_TRUE(report.ok) << TrackFileScene::core_string(report.message);
	ASSERT_NE(doc.getTrack(), nullptr);
	EXPECT_EQ(doc.getTrack()->fileName, core::stringc("stored"));
	EXPECT_EQ(name(), L"saved");
	EXPECT_EQ(doc.getHistory().size(), 0u);
	EXPECT_FALSE(doc.isModified());
}

TEST_F(TrackDocumentTest, AFileThatCantBeLoadedLeavesNothingOpenAndSaysWhy)
{
	const std::size_t empty = SceneCount::all(s.root());
	ASSERT_TRUE(doc.setTrack(track(L"a", "closed-first")));
	listen();
	const std::string damaged = s.dir.write("editor/maps/damaged", "not a track file at all");
	// The first path fails with a track open, the second with none. The open track is closed
	// before the file is read, so unlike a refused setTrack a failed open does not keep it.
	for (const std::string& path : {damaged, s.mapsDir() + "/missing"})
	{
		const TrackReport report = doc.open(s.scene(), path.c_str());
		EXPECT_FALSE(report.ok) << path;
		EXPECT_FALSE(report.message.empty()) << path;
		EXPECT_EQ(doc.getTrack(), nullptr) << path;
	}
	// There is no "opened" for either file, and the second attempt, with nothing to close, tells
	// nothing.
	EXPECT_EQ(heard, (std::vector<std::string>{"closing closed-first/0", "closed none/0"}))
		<< "only the open track was closed";
	EXPECT_EQ(SceneCount::all(s.root()), empty);
}
