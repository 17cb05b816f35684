// The keyboard and the tool bar lead to the same open, save and export.
#include "EditorFixture.h"

#include "base/GuiIds.h"
#include "editor/Editor.h"
#include "gui/MessageWindow.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

#include <cstdio>
#include <functional>
#include <string>

using namespace irr;

namespace
{
// What is left behind by one run, compared field by field between routes. The defaults stand for
// nothing shown and nothing written.
struct Outcome
{
	core::stringw message;
	bool shown = false;
	std::string bytes;
	std::string firstRecent;
};

// One way to trigger an action: `go` performs the input, and `name` tells the routes apart in a
// failure message.
struct Route
{
	const char* name;
	std::function<void()> go;
};

class EditorRoutes : public EditorFixture
{
protected:
	//! What one route left: the message, the written file (empty when none) and
	//! the first recent track. The message is dismissed and the file removed first.
	Outcome run(const Route& route, const std::string& written)
	{
		// Without this, a message or file left by the route before would pass for this one's.
		// Removing a file that isn't there only returns an error, which is ignored.
		MessageWindow* message = editor->getMessageWindowPtr();
		message->buttonClicked(true);
		std::remove(written.c_str());
		route.go();
		Outcome out;
		out.shown = message->isVisible();
		out.message = message->getText();
		if (TempDir::exists(written))
			out.bytes = TempDir::read(written);
		// An empty list has no first element to read, so it gives an empty string. The text is
		// copied into the outcome before the local list goes away.
		const core::list<core::stringc> recent = editor->readRecent();
		out.firstRecent = recent.empty() ? "" : recent.begin()->c_str();
		return out;
	}

	//! Every route gives the outcome of the Editor's own function.
	void expectSameOutcome(const std::function<void()>& function, const Route (&routes)[2],
		const std::string& written, const char* what)
	{
		// The direct call runs first and sets the standard. It must show a message, or routes that
		// do nothing at all would match it. A failed ASSERT here leaves only this helper, and the
		// calling test goes on.
		const Outcome expected = run({"the function", function}, written);
		ASSERT_TRUE(expected.shown) << what;
		for (const Route& route : routes)
		{
			const Outcome got = run(route, written);
			EXPECT_TRUE(got.shown) << what << ", " << route.name;
			EXPECT_EQ(got.message, expected.message) << what << ", " << route.name;
			EXPECT_EQ(got.bytes, expected.bytes) << what << ", " << route.name;
			EXPECT_EQ(got.firstRecent, expected.firstRecent) << what << ", " << route.name;
		}
	}
};
} // namespace

TEST_F(EditorRoutes, CtrlSAndTheSaveButtonSaveAsTheEditorsSaveDoes)
{
	ASSERT_TRUE(editor->newTrack(L"Routes", L"Me", "routes", 50.f, false));
	frames();
	// The lambdas capture `this` to reach the fixture's chord and report, so they are valid only
	// while the test object lives.
	const Route routes[2] = {{"Ctrl+S", [this] { chord({KEY_LCONTROL}, KEY_KEY_S); }},
		{"the Save button", [this] { report(GuiId::Save); }}};
	const std::string file = dataDir + "editor/maps/routes";

	expectSameOutcome([&] { editor->saveTrack(); }, routes, file, "a good save");
	EXPECT_EQ(editor->getMessageWindowPtr()->getText(), core::stringw(L"Track saved!\n"));
	EXPECT_FALSE(TempDir::read(file).empty());
	EXPECT_EQ(editor->readRecent().begin()->c_str(), std::string("routes"));

	// a save the track refuses: every route reports it alike and keeps the old file
	const std::string before = TempDir::read(file);
	// 250 characters against a limit of 199, so the save is refused for its name.
	editor->getDocument().getTrack()->name = core::stringw(std::string(250, 'n').c_str());
	for (const Route& route : routes)
	{
		// The message is dismissed by hand instead of through run(), because run() deletes the
		// written file and here the old file has to survive the refusal.
		editor->getMessageWindowPtr()->buttonClicked(true);
		route.go();
		EXPECT_EQ(editor->getMessageWindowPtr()->getText(),
			core::stringw(L"Save failed: a name is longer than 199 characters!\n")) << route.name;
		EXPECT_EQ(TempDir::read(file), before) << route.name;
	}
}

TEST_F(EditorRoutes, CtrlShiftSAndTheExportButtonExportAsTheEditorsExportDoes)
{
	ASSERT_TRUE(editor->newTrack(L"Routes", L"Me", "routes", 50.f, false));
	frames();
	const Route routes[2] = {{"Ctrl+Shift+S", [this] { chord({KEY_LCONTROL, KEY_LSHIFT}, KEY_KEY_S); }},
		{"the Export button", [this] { report(GuiId::Export); }}};
	const std::string file = dataDir + "tracks/routes/track.xml";

	expectSameOutcome([&] { editor->exportTrack(); }, routes, file, "a good export");
	EXPECT_FALSE(TempDir::read(file).empty());
	// a new track has no drive line yet: the report goes on with the track check's findings
	EXPECT_EQ(editor->getMessageWindowPtr()->getText().subString(0, 14), core::stringw(L"Track exported"));
	// This also covers newTrack above: neither creating the track nor exporting it three times has
	// written a map file.
	EXPECT_FALSE(TempDir::exists(dataDir + "editor/maps/routes")) << "an export saves nothing";

	editor->getDocument().getTrack()->fileName = "../elsewhere";
	expectSameOutcome([&] { editor->exportTrack(); }, routes, dataDir + "tracks/elsewhere/track.xml",
		"a refused export");
	// The text still on show is that of the last route run, the Export button.
	EXPECT_EQ(editor->getMessageWindowPtr()->getText(),
		core::stringw(L"Export failed: the file name must be a plain file name!"));
}

TEST_F(EditorRoutes, CtrlOAndTheOpenButtonAskForTheTrackToOpen)
{
	ASSERT_TRUE(editor->newTrack(L"Routes", L"Me", "routes", 50.f, false));
	frames();
	const Route routes[2] = {{"Ctrl+O", [this] { chord({KEY_LCONTROL}, KEY_KEY_O); }},
		{"the Open button", [this] { report(GuiId::Open); }}};
	for (const Route& route : routes)
	{
		route.go();
		// The focus may be on a part of the dialog, so the loop climbs the parents until it meets
		// the dialog itself. Without one it ends at null, which the ASSERT after it catches.
		gui::IGUIElement* dialog = editor->getGui()->getFocus();
		ASSERT_NE(dialog, nullptr) << route.name;
		while (dialog && dialog->getType() != gui::EGUIET_FILE_OPEN_DIALOG)
			dialog = dialog->getParent();
		ASSERT_NE(dialog, nullptr) << route.name;
		EXPECT_EQ(core::stringw(dialog->getText()), core::stringw(L"Open track:")) << route.name;
		EXPECT_TRUE(editor->getViewport()->isDialogOpen()) << route.name;
		// The dialog is taken away and the flag cleared by hand, so the second route can't pass on
		// what the first one opened.
		dialog->remove();
		editor->getViewport()->setDialogOpen(false);
	}
}
