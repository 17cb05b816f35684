// The extra panel's terrain pictures in the real editor: the buttons, the import
// dialogs with typed paths, the files in the maps folder, undo and redo.
#include "EditorFixture.h"
#include "PngFiles.h"

#include "base/GuiIds.h"
#include "commands/CmdHistory.h"
#include "editor/Editor.h"
#include "editor/TerrainPictures.h"
#include "gui/MessageWindow.h"
#include "gui/TerrainPanel.h"
#include "gui/ToolBox.h"
#include "terrain/Terrain.h"
#include "viewport/Viewport.h"

#include <cstring>
#include <regex>
#include <string>
#include <vector>

using namespace irr;

namespace
{
// The fixture opens a small track and gives the tests ways to put known values straight into the
// ground's vertices and the splat's bytes, to take whole snapshots of both, and to work the import
// dialogs by mouse or keys. A typical test writes a pattern, exports it, spoils the ground or the
// paint, imports the file and compares snapshots, then does the same after undo and redo. The
// message window carries the outcome of each export and import, so its text is read first and
// dismissed before the next step.
class TerrainPicturesTest : public EditorFixture
{
protected:
	void SetUp() override
	{
		EditorFixture::SetUp();
		// The third argument returns in the names of the exported files, pictures_heights.png and
		// pictures_paint.png.
		ASSERT_TRUE(editor->newTrack(L"Pictures", L"Me", "pictures", 50.f, false));
		frames();
		terrain = editor->getViewport()->getTerrain();
		ASSERT_NE(terrain, nullptr);
		maps = dataDir + "editor/maps/";
	}

	// A copy of the whole grid, edges included, with X running fastest: entry i is the vertex at x
	// = i % NX, z = i / NX. Later changes to the terrain don't reach it, so snapshots can be
	// compared at any time.
	std::vector<f32> heights() const
	{
		std::vector<f32> out;
		for (u32 z = 0; z < terrain->getNZ(); ++z)
			for (u32 x = 0; x < terrain->getNX(); ++x)
				out.push_back(terrain->vertex(x, z).Pos.Y);
		return out;
	}
	// Gives the inner vertices a slope with uneven steps on it and leaves the outermost ring as it
	// was. At x = 2, z = 5 the height is 0.10 - 0.55 + (10 % 7) * 0.3 = 0.45. The vertices are
	// written directly, with no command involved, so undo knows nothing of this.
	void sculpt()
	{
		for (u32 z = 1; z + 1 < terrain->getNZ(); ++z)
			for (u32 x = 1; x + 1 < terrain->getNX(); ++x)
				terrain->vertex(x, z).Pos.Y = 0.05f * x - 0.11f * z + ((x * z) % 7) * 0.3f;
	}
	std::vector<u8> splat() const
	{
		const u8* pixels = terrain->lockSplat(true);
		// The bytes are copied while the lock is held, because the pointer belongs to the lock and
		// is not used after it.
		std::vector<u8> out(pixels, pixels + Terrain::SplatBytes);
		terrain->unlockSplat();
		return out;
	}
	// Fills the splat with a pattern that depends on the place, the channel and the seed, cut to a
	// byte. With seed 3, byte 4099 becomes 28693 / 4096 = 7, plus 3, plus 3 * 50, which is 160.
	// The slow first term tells distant pixels apart and the last one tells the four channels
	// apart, so shifted or swapped data would show.
	void paint(u8 seed)
	{
		u8* pixels = terrain->lockSplat(false);
		for (u32 i = 0; i < Terrain::SplatBytes; ++i)
			pixels[i] = static_cast<u8>(i * 7 / 4096 + seed + (i % 4) * 50);
		terrain->unlockSplat();
	}
	// The std::string is made before the temporary stringc goes away, so the result owns its text.
	std::string message() const { return core::stringc(editor->getMessageWindowPtr()->getText()).c_str(); }
	void dismiss() { editor->getMessageWindowPtr()->buttonClicked(true); }

	// Searches the whole GUI tree and gives null when no such dialog is open; the tests use that
	// null as proof that a dialog has closed. The cast relies on the id belonging to a file
	// dialog.
	gui::IGUIFileOpenDialog* dialog(s32 id) const
	{
		return static_cast<gui::IGUIFileOpenDialog*>(
			editor->getGui()->getRootGUIElement()->getElementFromId(id, true));
	}
	//! A part of the engine's dialog by its kind: the name box, the list; the
	//! buttons in their order (the window's close button, "OK", "Cancel").
	static gui::IGUIElement* part(const gui::IGUIElement* d, gui::EGUI_ELEMENT_TYPE type, u32 index = 0)
	{
		// Only direct children are looked at, and `index` goes down only on a child of the wanted
		// kind, since && stops before it otherwise. For button 1, the close button lowers 1 to 0
		// and the next button, "OK", is returned.
		for (gui::IGUIElement* child : d->getChildren())
			if (child->getType() == type && index-- == 0)
				return child;
		return nullptr;
	}
	static gui::IGUIEditBox* box(const gui::IGUIElement* d)
	{
		return static_cast<gui::IGUIEditBox*>(part(d, gui::EGUIET_EDIT_BOX));
	}
	void clickOk(const gui::IGUIElement* d)
	{
		gui::IGUIElement* ok = part(d, gui::EGUIET_BUTTON, 1);
		ASSERT_NE(ok, nullptr);
		// An Irrlicht button acts when the mouse is released over it, so press and release go to
		// the same point, with frames between them.
		const core::position2di at = ok->getAbsolutePosition().getCenter();
		mouse(EMIE_MOUSE_MOVED, at);
		mouse(EMIE_LMOUSE_PRESSED_DOWN, at, 0, EMBSM_LEFT);
		frames();
		mouse(EMIE_LMOUSE_LEFT_UP, at);
		frames();
	}
	//! Clicks the button, types the path into its dialog's box and presses Enter.
	void importByEnter(s32 button, s32 dialogId, const std::string& path)
	{
		report(button);
		frames();
		gui::IGUIFileOpenDialog* d = dialog(dialogId);
		ASSERT_NE(d, nullptr);
		gui::IGUIEditBox* name = box(d);
		ASSERT_NE(name, nullptr);
		// Irrlicht sends key events to the focused element, so without this the Enter below would
		// not reach the name box.
		editor->getGui()->setFocus(name);
		name->setText(core::stringw(path.c_str()).c_str());
		keyEvent(KEY_RETURN, true, L'\r');
		keyEvent(KEY_RETURN, false, L'\r');
		frames();
	}
	//! The same with a click on the dialog's "OK".
	void importByOk(s32 button, s32 dialogId, const std::string& path)
	{
		report(button);
		frames();
		gui::IGUIFileOpenDialog* d = dialog(dialogId);
		ASSERT_NE(d, nullptr);
		box(d)->setText(core::stringw(path.c_str()).c_str());
		clickOk(d);
	}
	// The lower box takes the height of black and the upper one that of white. Both are passed as
	// text, so heights read from a message go in with the very digits it showed.
	void setLimits(const std::string& min, const std::string& max)
	{
		TerrainPanel* panel = editor->getToolBoxPtr()->getTerrainPanel();
		panel->getMinBox()->setText(core::stringw(min.c_str()).c_str());
		panel->getMaxBox()->setText(core::stringw(max.c_str()).c_str());
	}

	Terrain* terrain = nullptr;
	// Ends with a slash, so file names are simply appended.
	std::string maps;
};
} // namespace

TEST_F(TerrainPicturesTest, TheExtraPanelShowsTheFourButtonsUnderTerrain)
{
	gui::IGUIElement* panel = editor->getToolBoxPtr()->getExtraWindow();
	struct Button
	{
		s32 id;
		const wchar_t* text;
		core::recti box;
	};
	const Button buttons[] = {{GuiId::ImportHeights, L"Import heights", {10, 160, 240, 185}},
		{GuiId::ExportHeights, L"Export heights", {10, 195, 240, 220}},
		{GuiId::ImportPaint, L"Import paint", {10, 230, 240, 255}},
		{GuiId::ExportPaint, L"Export paint", {10, 265, 240, 290}}};
	for (const Button& b : buttons)
	{
		gui::IGUIElement* button = panel->getElementFromId(b.id, true);
		ASSERT_NE(button, nullptr) << b.id;
		EXPECT_EQ(gui::EGUIET_BUTTON, button->getType());
		// One side is a stringw so that the characters are compared; two plain wchar_t pointers
		// would be compared by address.
		EXPECT_EQ(core::stringw(b.text), button->getText());
		EXPECT_EQ(b.box, button->getRelativePosition());
	}
	// The label is not looked up by an id but searched for among the panel's children by kind,
	// text and place; |= keeps a match once one is found.
	bool label = false;
	for (gui::IGUIElement* child : panel->getChildren())
		label |= child->getType() == gui::EGUIET_STATIC_TEXT && core::stringw(L"Terrain:") == child->getText()
			&& child->getRelativePosition() == core::recti(10, 130, 200, 150);
	EXPECT_TRUE(label);
}

TEST_F(TerrainPicturesTest, ExportedHeightsComeBackThroughTheDialogWithTheTypedPathAndEnter)
{
	sculpt();
	const std::vector<f32> sculpted = heights();
	report(GuiId::ExportHeights);
	frames();
	const std::string file = maps + "pictures_heights.png";
	ASSERT_TRUE(TempDir::exists(file)) << message();
	// Kept in a variable because std::smatch holds iterators into the searched string, and `range`
	// is still read after the import has put another text in the window.
	const std::string said = message();
	EXPECT_NE(std::string::npos, said.find(file)) << said;
	std::smatch range;
	// The closing full stop is matched outside the group, so "height 4.5." yields "4.5".
	ASSERT_TRUE(std::regex_search(said, range, std::regex("black is height (\\S+), white is height (\\S+)\\.")))
		<< said;
	dismiss();

	// flatten, then bring the sculpted ground back with the message's two heights
	for (u32 z = 1; z + 1 < terrain->getNZ(); ++z)
		for (u32 x = 1; x + 1 < terrain->getNX(); ++x)
			terrain->vertex(x, z).Pos.Y = 0.f;
	const std::vector<f32> flat = heights();
	setLimits(range[1], range[2]);
	// Taken just before the import, so the check below shows that a whole import is a single step
	// in the history.
	const std::size_t steps = editor->getDocument().getHistory().size();
	importByEnter(GuiId::ImportHeights, GuiId::ImportHeightsDialog, file);
	EXPECT_EQ(nullptr, dialog(GuiId::ImportHeightsDialog));
	EXPECT_FALSE(editor->getViewport()->isDialogOpen());
	EXPECT_NE(std::string::npos, message().find("Heights imported from " + file)) << message();
	EXPECT_EQ(steps + 1, editor->getDocument().getHistory().size());
	// A 16-bit grey picture has 65535 steps from black to white, so a height can come back off by
	// a fraction of one step. A range of 13.107, for instance, allows a difference of 0.0002.
	const f32 step = (std::stof(range[2]) - std::stof(range[1])) / 65535.f;
	const std::vector<f32> imported = heights();
	for (std::size_t i = 0; i < imported.size(); ++i)
		ASSERT_NEAR(sculpted[i], imported[i], step) << i;

	chord({KEY_LCONTROL}, KEY_KEY_Z);
	frames();
	// Exact this time: undo and redo must bring back the very floats. Redo is therefore compared
	// with the imported heights and not with the sculpted ones, which differ by the rounding.
	EXPECT_EQ(flat, heights());
	chord({KEY_LCONTROL}, KEY_KEY_Y);
	frames();
	EXPECT_EQ(imported, heights());
}

TEST_F(TerrainPicturesTest, ExportedPaintComesBackExactlyThroughTheDialogsOk)
{
	paint(3);
	const std::vector<u8> painted = splat();
	report(GuiId::ExportPaint);
	frames();
	const std::string file = maps + "pictures_paint.png";
	ASSERT_TRUE(TempDir::exists(file)) << message();
	EXPECT_NE(std::string::npos, message().find(file)) << message();
	dismiss();

	// The seeds 3 and 90 are 87 apart, so every byte changes and an import that did nothing could
	// not pass.
	paint(90);
	const std::vector<u8> repainted = splat();
	importByOk(GuiId::ImportPaint, GuiId::ImportPaintDialog, file);
	EXPECT_EQ(nullptr, dialog(GuiId::ImportPaintDialog));
	EXPECT_NE(std::string::npos, message().find("Paint imported from " + file)) << message();
	// No tolerance here, unlike the heights: each byte of the paint has to survive the trip
	// through the file.
	EXPECT_TRUE(splat() == painted);

	chord({KEY_LCONTROL}, KEY_KEY_Z);
	frames();
	EXPECT_TRUE(splat() == repainted);
	chord({KEY_LCONTROL}, KEY_KEY_Y);
	frames();
	EXPECT_TRUE(splat() == painted);
}

TEST_F(TerrainPicturesTest, FilesThatAreNoUsablePictureAreRefusedByNameAndChangeNothing)
{
	sculpt();
	paint(5);
	const std::vector<f32> before = heights();
	const std::vector<u8> paintBefore = splat();
	// A sound picture of 4 x 4 grey pixels, 16 bytes of data; the cut and resized cases are made
	// from it.
	const std::string good = png_files::pngBytes(4, 4, 8, PNG_COLOR_TYPE_GRAY, std::vector<u8>(16, 200));
	struct Case
	{
		const char* name;
		std::string contents;
		const char* reason;
	};
	// Each row should be refused for its own reason, from a file with no bytes to a whole picture
	// of one pixel. The reason is only a part of the message, enough to tell it from the others.
	const Case cases[] = {
		{"empty.png", "", "it is empty"},
		{"notes.png", "not a picture", "it is not a PNG file"},
		{"cut.png", good.substr(0, good.size() / 2), "it is cut short"},
		{"huge.png", png_files::withSides(good, 8192, 8192), "more than its"},
		{"wide.png", png_files::withSides(good, 9000, 4), "9000 x 4 pixels"},
		{"dot.png", png_files::pngBytes(1, 1, 8, PNG_COLOR_TYPE_GRAY, {9}), "1 x 1 pixels"},
	};
	const std::size_t steps = editor->getDocument().getHistory().size();
	for (const Case& c : cases)
		for (const s32 button : {GuiId::ImportHeights, GuiId::ImportPaint})
		{
			const std::string path = dir.write(c.name, c.contents);
			const s32 id = button == GuiId::ImportHeights ? GuiId::ImportHeightsDialog : GuiId::ImportPaintDialog;
			importByEnter(button, id, path);
			// Found at 0, so the message has to begin with the refusal and the full path; the
			// reason may stand anywhere after it.
			EXPECT_EQ(0u, message().find("Couldn't import " + path + ": ")) << c.name << ": " << message();
			EXPECT_NE(std::string::npos, message().find(c.reason)) << c.name << ": " << message();
			EXPECT_TRUE(editor->getMessageWindowPtr()->isVisible());
			// Closed each time, so the visibility check in the next round can only be met by a new
			// message.
			dismiss();
		}
	// a path that names nothing
	importByEnter(GuiId::ImportHeights, GuiId::ImportHeightsDialog, dir / "missing.png");
	EXPECT_NE(std::string::npos, message().find("Couldn't import " + (dir / "missing.png") + ": it can't be opened"))
		<< message();
	// Checked once after all 13 refusals, 6 files on 2 buttons and the missing one; a change made
	// by any of them would still show here.
	EXPECT_EQ(before, heights());
	EXPECT_TRUE(splat() == paintBefore);
	EXPECT_EQ(steps, editor->getDocument().getHistory().size());
}

TEST_F(TerrainPicturesTest, AFolderTypedInTheDialogOpensItAndACancelledDialogImportsNothing)
{
	dir.mkdir("pictures");
	// Black and white in a checker pattern, so the import gives uneven ground that can't equal the
	// heights before it.
	const std::string good = png_files::pngBytes(2, 2, 8, PNG_COLOR_TYPE_GRAY, {0, 255, 255, 0});
	dir.write("pictures/bumps.png", good);
	const std::vector<f32> before = heights();
	importByEnter(GuiId::ImportHeights, GuiId::ImportHeightsDialog, dir / "pictures");
	// the dialog is still there, showing the folder
	gui::IGUIFileOpenDialog* d = dialog(GuiId::ImportHeightsDialog);
	ASSERT_NE(d, nullptr);
	// Irrlicht's file dialog shows the file system's working directory, so that is where the
	// opened folder can be read.
	EXPECT_EQ(dir / "pictures", std::string(editor->getDevice()->getFileSystem()->getWorkingDirectory().c_str()));
	// a relative path starts in the folder shown
	gui::IGUIEditBox* name = box(d);
	editor->getGui()->setFocus(name);
	name->setText(L"bumps.png");
	keyEvent(KEY_RETURN, true, L'\r');
	keyEvent(KEY_RETURN, false, L'\r');
	frames();
	EXPECT_NE(std::string::npos, message().find("Heights imported from " + (dir / "pictures/bumps.png")))
		<< message();
	EXPECT_NE(before, heights());
	dismiss();

	// The first import has changed the ground, so the cancelled one is measured against this state
	// and not against `before`.
	const std::vector<f32> imported = heights();
	report(GuiId::ImportHeights);
	frames();
	ASSERT_NE(dialog(GuiId::ImportHeightsDialog), nullptr);
	// The cancel event is built by hand, with the open dialog as its caller.
	SEvent cancel;
	cancel.EventType = EET_GUI_EVENT;
	cancel.GUIEvent.EventType = gui::EGET_FILE_CHOOSE_DIALOG_CANCELLED;
	cancel.GUIEvent.Caller = dialog(GuiId::ImportHeightsDialog);
	cancel.GUIEvent.Element = nullptr;
	editor->getDevice()->postEventFromUser(cancel);
	// as the engine's dialog does after its cancel event, unless the route took it off already
	if (gui::IGUIFileOpenDialog* cancelled = dialog(GuiId::ImportHeightsDialog))
		cancelled->remove();
	frames();
	EXPECT_FALSE(editor->getViewport()->isDialogOpen());
	EXPECT_EQ(imported, heights());
}

TEST_F(TerrainPicturesTest, ThePictureImportedIsTheOneTheListShows)
{
	// typing in the list selects as it goes: "h" the first picture, "hil" the second;
	// the engine's dialog kept the first as its choice
	dir.mkdir("pictures");
	// One picture is all white and the other a checker; the names part only at the third letter,
	// so the choice has to move on while typing.
	dir.write("pictures/high.png", png_files::pngBytes(2, 2, 8, PNG_COLOR_TYPE_GRAY, {255, 255, 255, 255}));
	dir.write("pictures/hill.png", png_files::pngBytes(2, 2, 8, PNG_COLOR_TYPE_GRAY, {0, 255, 255, 0}));
	for (const bool byEnter : {false, true})
	{
		SCOPED_TRACE(byEnter ? "Enter" : "OK");
		// the folder typed in the name box opens it in the dialog
		importByEnter(GuiId::ImportHeights, GuiId::ImportHeightsDialog, dir / "pictures");
		gui::IGUIFileOpenDialog* d = dialog(GuiId::ImportHeightsDialog);
		ASSERT_NE(d, nullptr);
		auto* list = static_cast<gui::IGUIListBox*>(part(d, gui::EGUIET_LIST_BOX));
		ASSERT_NE(list, nullptr);
		editor->getGui()->setFocus(list);
		for (const wchar_t c : std::wstring(L"hil"))
		{
			// The list searches by the event's character, so one key code serves for all three
			// letters. They are sent with no frames between them because the list joins letters
			// into one word only when they come quickly.
			keyEvent(KEY_KEY_A, true, c);
			keyEvent(KEY_KEY_A, false, c);
		}
		frames();
		// Irrlicht gives -1 when nothing is selected, which has to be ruled out before the cast to
		// u32.
		ASSERT_GE(list->getSelected(), 0);
		ASSERT_EQ(core::stringw(list->getListItem(static_cast<u32>(list->getSelected()))), L"hill.png");
		if (byEnter)
		{
			keyEvent(KEY_RETURN, true, L'\r');
			keyEvent(KEY_RETURN, false, L'\r');
			frames();
		}
		else
			clickOk(d);
		EXPECT_EQ(nullptr, dialog(GuiId::ImportHeightsDialog));
		// The full path in the message shows which file was really read, whatever the list had
		// highlighted.
		EXPECT_NE(std::string::npos, message().find("Heights imported from " + (dir / "pictures/hill.png")))
			<< message();
		dismiss();
	}
}
