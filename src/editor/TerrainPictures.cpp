/*
 * Moves a terrain's heights and paint between the open track and PNG pictures. A button click
 * either exports at once or opens an import dialog; the dialog's GUI and key events then lead to
 * one chosen path, which closes the dialog and starts the import that its ID stands for. Imports
 * read and check the picture before they push a command into the document's history, while exports
 * build a path from the track's file name and write there. The dialog pointer is the shared state:
 * null means that none is open, and events are then passed on.
 */
#include "editor/TerrainPictures.h"

#include "base/GuiIds.h"
#include "images/PngImage.h"
#include "gui/MessageWindow.h"
#include "gui/TerrainPanel.h"
#include "track/ExportText.h"
#include "gui/FileChoiceDialog.h"
#include "terrain/HeightImage.h"
#include "terrain/HeightSetCmd.h"
#include "terrain/PaintImage.h"
#include "terrain/ReplaceSplatCmd.h"
#include "terrain/Terrain.h"
#include "track/HeightsImportCmd.h"
#include "track/PlainFileName.h"
#include "track/Track.h"
#include "track/TrackDocument.h"
#include "viewport/Viewport.h"

#include <charconv>
#include <cmath>
#include <cstdio>

using namespace irr;

// The setup is copied, but what its pointers lead to is not owned and must outlive this object.
// `view`, `document`, `mapsDir` and `retire` are used without a test, so they must be set;
// `messages` and `terrainPanel` may be null.
TerrainPictures::TerrainPictures(const Setup& setup) : setup(setup) {}

// Frees only the wrapper: unlike closeDialog(), it neither retires the window nor tells the view.
TerrainPictures::~TerrainPictures()
{
	delete dialog;
}

bool TerrainPictures::event(const SEvent& event)
{
	if (event.EventType == EET_GUI_EVENT)
		return guiEvent(event.GUIEvent);
	if (event.EventType == EET_KEY_INPUT_EVENT)
		return keyEvent(event.KeyInput);
	return false;
}

bool TerrainPictures::guiEvent(const SEvent::SGUIEvent& event)
{
	if (!dialog || !dialog->owns(event.Caller))
		return false;
	switch (event.EventType)
	{
	// Focus is only noted, so that the event still reaches the others that follow it.
	case gui::EGET_ELEMENT_FOCUSED: dialog->focused(event.Caller); return false;
	case gui::EGET_BUTTON_CLICKED:
	{
		// the engine's dialog passes "OK" on when it has no file of its own: a path was typed
		if (!dialog->isOkButton(event.Caller))
			return false;
		// A copy is needed, because chosen() deletes the dialog before it uses the path.
		const io::path file = dialog->chosen();
		if (!file.empty())
			chosen(file);
		// Used up even when no file is named: the dialog then stays open for another try.
		return true;
	}
	case gui::EGET_FILE_SELECTED:
	{
		// the engine's own choice may be another file than the one shown
		const io::path file = dialog->chosen();
		// With nothing to import the wrapper must go all the same, since the engine's dialog
		// removes itself after this event.
		if (file.empty())
			closeDialog();
		else
			chosen(file);
		return true;
	}
	case gui::EGET_FILE_CHOOSE_DIALOG_CANCELLED: closeDialog(); return true;
	// a folder picked with "OK" is no file: the dialog stays
	case gui::EGET_DIRECTORY_SELECTED: return true;
	default: return false;
	}
}

bool TerrainPictures::keyEvent(const SEvent::SKeyInput& key)
{
	if (!dialog || key.Key != KEY_RETURN || !dialog->hasKeyboard())
		return false;
	// a folder there is the dialog's to open
	const io::path file = dialog->chosen();
	if (file.empty())
		return false;
	// Only the press imports. A release that finds the dialog still open is used up without
	// effect.
	if (key.PressedDown)
		chosen(file);
	return true;
}

void TerrainPictures::closeDialog()
{
	if (dialog)
	{
		// the dialog may be in the middle of the event that closes it
		setup.retire(dialog->dialog());
		// The wrapper may go only after `retire` has been handed the window it knows.
		delete dialog;
		dialog = nullptr;
	}
	// Runs even when no dialog was open, so ask() has to set the flag to true after its call to
	// closeDialog().
	setup.view->setDialogOpen(false);
}

// True means that the ID was one of these buttons, not that the action succeeded; a failure is
// told through say().
bool TerrainPictures::buttonClicked(s32 id)
{
	switch (id)
	{
	case GuiId::ImportHeights: ask(GuiId::ImportHeightsDialog, L"Import heights from a PNG:"); return true;
	case GuiId::ExportHeights: exportHeights(); return true;
	case GuiId::ImportPaint: ask(GuiId::ImportPaintDialog, L"Import paint from a PNG:"); return true;
	case GuiId::ExportPaint: exportPaint(); return true;
	default: return false;
	}
}

void TerrainPictures::ask(s32 id, const wchar_t* title)
{
	// one import dialog at a time: a second click starts over
	closeDialog();
	dialog = new FileChoiceDialog(setup.gui, title, id, setup.mapsDir());
	dialogId = id;
	setup.view->setDialogOpen(true);
}

void TerrainPictures::chosen(const io::path& file)
{
	// `dialogId` keeps its value when the dialog closes, which is why it can still pick the import
	// below.
	closeDialog();
	if (dialogId == GuiId::ImportHeightsDialog)
		importHeights(file);
	else if (dialogId == GuiId::ImportPaintDialog)
		importPaint(file);
}

void TerrainPictures::say(const std::string& message)
{
	// the message window writes what it shows on standard output itself
	if (setup.messages)
	{
		setup.messages->show(ExportText::wide(message));
		return;
	}
	// Line breaks become spaces, so that each message takes one line of output.
	std::string line = message;
	for (char& c : line)
		if (c == '\n')
			c = ' ';
	std::printf("%s\n", line.c_str());
	// Flushed at once, because output to a pipe or a file would otherwise wait in the buffer.
	std::fflush(stdout);
}

std::string TerrainPictures::heightText(f32 height)
{
	// the shortest text that reads back to the same float, whatever the locale
	char text[32];
	const std::to_chars_result end = std::to_chars(text, text + sizeof text, height);
	// std::to_chars writes no terminating zero, so the string must end at `end.ptr`. For example,
	// 0.1f gives "0.1" and 2.0f gives "2".
	return std::string(text, end.ptr);
}

void TerrainPictures::endRunningEdit()
{
	// Only a terrain stroke or a transform is ended; in other cases the view keeps its state.
	if (setup.view->isTerrainStrokeRunning() || setup.view->getState() == ViewportState::Transform)
		setup.view->setState(ViewportState::Select);
}

Terrain* TerrainPictures::openTerrain() const
{
	const Track* track = setup.document->getTrack();
	return track ? track->getTerrain() : nullptr;
}

io::path TerrainPictures::exportPath(const char* suffix) const
{
	const Track* track = setup.document->getTrack();
	// A track named "hill" with the suffix "_paint.png" gives "hill_paint.png" in the maps folder.
	// Without a track the name is the suffix alone.
	return setup.mapsDir() + "/" + (track ? track->fileName : core::stringc()) + suffix;
}

bool TerrainPictures::importHeights(const io::path& file)
{
	Terrain* terrain = openTerrain();
	if (!terrain || !setup.terrainPanel)
		return false;
	const std::string name(file.c_str());
	const f32 black = TerrainPanel::parseLimit(setup.terrainPanel->getMinBox()->getText());
	const f32 white = TerrainPanel::parseLimit(setup.terrainPanel->getMaxBox()->getText());
	// Refuses NaN and infinities before the file is read. The order of the two isn't tested here:
	// a Min above Max is passed on as it is.
	if (!std::isfinite(black) || !std::isfinite(white))
	{
		say("Couldn't import " + name + ": the terrain panel's Min and Max must be numbers.");
		return false;
	}
	PngImage image;
	std::string why;
	if (!PngImage::readFile(name, PngImage::Form::Grey16, image, why))
	{
		say("Couldn't import " + name + ": " + why + ".");
		return false;
	}
	// Comes after the checks, so a bad limit or an unreadable picture leaves a running edit alone,
	// and before the measuring, so that this sees the finished state.
	endRunningEdit();
	// what stands on the ground goes up and down with it, in the same step
	const std::vector<HeightsImportCmd::Standing> standing = HeightsImportCmd::measure(*setup.document->getTrack());
	std::unique_ptr<HeightSetCmd> cmd = HeightImage::importHeights(*terrain, image, black, white);
	// Must be noted before the command is moved away, which leaves `cmd` null. A null command here
	// means that the picture changes nothing.
	const bool changed = cmd != nullptr;
	if (changed)
		setup.document->push(std::make_unique<HeightsImportCmd>(std::move(cmd), *terrain, standing));
	say("Heights imported from " + name + "\nblack at " + heightText(black) + ", white at " + heightText(white)
		+ (changed ? "." : ": the ground was already so."));
	return changed;
}

// Returns null silently without a terrain, but with a message for a bad file name; `path` is set
// only on success.
Terrain* TerrainPictures::exportTarget(const char* suffix, std::string& path)
{
	Terrain* terrain = openTerrain();
	const Track* track = setup.document->getTrack();
	if (!terrain || !track)
		return nullptr;
	// the file name becomes part of a path in the maps folder
	if (!PlainFileName::isPlain(track->fileName.c_str()))
	{
		say("Export failed: the file name must be a plain file name!");
		return nullptr;
	}
	path = exportPath(suffix).c_str();
	return terrain;
}

bool TerrainPictures::exportHeights()
{
	std::string path;
	Terrain* terrain = exportTarget("_heights.png", path);
	if (!terrain)
		return false;
	// Filled in by the export: the heights that black and white stand for. The message names them
	// because an import takes the same two numbers from Min and Max.
	HeightImage::Range range;
	const PngImage image = HeightImage::exportHeights(*terrain, range);
	std::string why;
	if (!image.writeFile(path, why))
	{
		say("Couldn't export the heights to " + path + ": " + why + ".");
		return false;
	}
	say("Heights exported to " + path + "\nblack is height " + heightText(range.black) + ", white is height "
		+ heightText(range.white) + ".");
	return true;
}

bool TerrainPictures::importPaint(const io::path& file)
{
	Terrain* terrain = openTerrain();
	if (!terrain)
		return false;
	const std::string name(file.c_str());
	PngImage image;
	std::string why;
	if (!PngImage::readFile(name, PngImage::Form::Rgba8, image, why))
	{
		say("Couldn't import " + name + ": " + why + ".");
		return false;
	}
	endRunningEdit();
	std::unique_ptr<ReplaceSplatCmd> cmd = PaintImage::importPaint(*terrain, image, why);
	// `cmd` can't tell failure from success, since it is also null when the paint is already the
	// same; a filled `why` is what marks a failure.
	if (!why.empty())
	{
		say("Couldn't import " + name + ": " + why + ".");
		return false;
	}
	const bool changed = cmd != nullptr;
	setup.document->push(std::move(cmd));
	say("Paint imported from " + name + (changed ? "." : ": the ground was already so."));
	return changed;
}

bool TerrainPictures::exportPaint()
{
	std::string path;
	Terrain* terrain = exportTarget("_paint.png", path);
	if (!terrain)
		return false;
	PngImage image;
	std::string why;
	// The file is written only if the picture could be made, and `why` comes from whichever of the
	// two steps failed.
	if (!PaintImage::exportPaint(*terrain, image, why) || !image.writeFile(path, why))
	{
		say("Couldn't export the paint to " + path + ": " + why + ".");
		return false;
	}
	say("Paint exported to " + path + ".");
	return true;
}
