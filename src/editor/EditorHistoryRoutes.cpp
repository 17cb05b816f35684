// Changes made outside the 3D view's tools (a texture from the selector, the music
// from its dialog) go into the one history like every other edit; undo and redo
// show on the panels what they gave back.
#include "editor/Editor.h"

#include "editor/TerrainPanelRoutes.h"
#include "roads/Road.h"
#include "roads/SetRoadTextureCmd.h"
#include "terrain/SetGroundTextureCmd.h"
#include "terrain/SetSkyTextureCmd.h"
#include "terrain/Sky.h"
#include "terrain/Terrain.h"
#include "track/SetMusicCmd.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

#include <memory>
#include <string>

using namespace irr;

void Editor::textureChosen(ITextureSubscriber* subscriber, video::ITexture* texture)
{
	if (!viewport)
		return;
	Track* track = document.getTrack();
	Terrain* terrain = track ? track->getTerrain() : nullptr;
	Sky* sky = track ? track->getSky() : nullptr;
	std::unique_ptr<ICmd> change;
	if (terrain && subscriber == static_cast<ITextureSubscriber*>(terrain))
		change = SetGroundTextureCmd::change(terrain, terrain->getTextureSlot(), texture);
	else if (sky && subscriber == static_cast<ITextureSubscriber*>(sky))
		change = SetSkyTextureCmd::change(sky, sky->getSlot(), texture);
	else if (Road* road = dynamic_cast<Road*>(subscriber))
		change = SetRoadTextureCmd::change(road, texture);
	else
		subscriber->notify(texture);
	document.push(std::move(change));
}

void Editor::chooseMusic(const io::path& file)
{
	Track* track = document.getTrack();
	if (!track)
		return;
	// only the part after the last '/' is stored: the game finds music by name
	const std::string name(file.c_str());
	document.push(SetMusicCmd::change(track, name.substr(name.find_last_of('/') + 1).c_str()));
}

void Editor::undo()
{
	viewport->undo();
	if (terrainRoutes)
		terrainRoutes->showTrack();
}

void Editor::redo()
{
	viewport->redo();
	if (terrainRoutes)
		terrainRoutes->showTrack();
}
