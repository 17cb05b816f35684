// The data folder's warnings: each on the error stream as it comes, and after
// start-up one summary on screen that says where the full list is.
#include "editor/Editor.h"

#include "gui/ObjectsPanel.h"
#include "gui/MessageWindow.h"
#include "gui/ToolBox.h"
#include "track/ExportText.h"
#include "track/Track.h"

#include <cstdio>

using namespace irr;

FolderArchive::Warn Editor::folderWarnings()
{
	return [this](const std::string& line) { dataWarnings.add(DataFolderWarnings::Kind::Folder, line); };
}

void Editor::textureWarning(const std::string& line)
{
	dataWarnings.add(DataFolderWarnings::Kind::Texture, line);
	// found after start-up, when a page of thumbnails is made: the list stays whole
	if (dataWarningsShown)
		dataWarnings.writeList();
}

//! A library object whose model isn't there can't be placed: said once at start, not at each click.
void Editor::checkLibraryModels()
{
	ObjectsPanel* panel = toolBox ? toolBox->getObjectsPanel() : nullptr;
	if (!panel)
		return;
	for (const std::string& line : panel->getLibrary().getWarnings())
		dataWarnings.add(DataFolderWarnings::Kind::ObjectFile, line, true);
	io::IFileSystem* files = device->getFileSystem();
	for (const LibraryObject* object : panel->getLibrary().objects())
	{
		const std::string model = ExportText::utf8(object->model);
		if (!files->existFile(model.c_str()))
			dataWarnings.add(DataFolderWarnings::Kind::Model,
				"Warning: object " + ExportText::utf8(object->name) + ": its model " + model + " is missing :(");
	}
}

void Editor::showDataWarnings()
{
	const io::path& configDir = settings.getConfigDir();
	const std::string list = configDir.empty() ? "" : std::string(configDir.c_str()) + "/data-warnings.txt";
	dataWarnings.setListPath(list);
	dataWarningsShown = true;
	if (dataWarnings.count() == 0)
	{
		// a list from an earlier start would tell of a folder since mended
		if (!list.empty())
			std::remove(list.c_str());
		return;
	}
	const bool written = dataWarnings.writeList();
	if (messageWindow)
		messageWindow->show(dataWarnings.summary(written).c_str());
}

void Editor::showTrackNameWarnings()
{
	const Track* track = document.getTrack();
	if (!track)
		return;
	// each went to the error stream as the file was read
	for (const UnusableName& name : track->getUnusableNames())
		dataWarnings.add(DataFolderWarnings::Kind::TrackName, name.warning(), true);
	const bool written = dataWarnings.writeList();
	if (messageWindow && !track->getUnusableNames().empty())
		messageWindow->show(dataWarnings.trackSummary(written).c_str());
}
