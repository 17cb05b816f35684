// Changes made outside the 3D view's tools (a texture from the selector, the music
// from its dialog) go into the one history like every other edit; undo and redo
// show on the panels what they gave back.
#include "editor/Editor.h"

#include "commands/CmdHistory.h"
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

#include <string>

using namespace irr;

void Editor::textureChosen(ISubscriber* subscriber, video::ITexture* texture)
{
	if (!viewport)
		return;
	Terrain* terrain = viewport->getTerrain();
	Sky* sky = viewport->getSky();
	ICmd* change = nullptr;
	if (terrain && subscriber == static_cast<ISubscriber*>(terrain))
		change = SetGroundTextureCmd::change(terrain, terrain->getTextureSlot(), texture);
	else if (sky && subscriber == static_cast<ISubscriber*>(sky))
		change = SetSkyTextureCmd::change(sky, sky->getSlot(), texture);
	else if (Road* road = dynamic_cast<Road*>(subscriber))
		change = SetRoadTextureCmd::change(road, texture);
	else
		subscriber->notify(texture);
	if (change)
		viewport->getHistory().add(change);
}

void Editor::chooseMusic(const io::path& file)
{
	Track* track = viewport ? viewport->getTrack() : nullptr;
	if (!track)
		return;
	// only the part after the last '/' is stored: the game finds music by name
	const std::string name(file.c_str());
	if (ICmd* change = SetMusicCmd::change(track, name.substr(name.find_last_of('/') + 1).c_str()))
		viewport->getHistory().add(change);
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
