// The texture selector: where the editor builds it, and which subscribers of its
// choice still belong to the open track.
#include "editor/Editor.h"

#include "gui/TextureSelector.h"
#include "roads/RoadBase.h"
#include "terrain/Sky.h"
#include "terrain/Terrain.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

using namespace irr;

void Editor::buildTextureSelector()
{
	TextureSelector::Setup setup;
	setup.device = device;
	setup.screenSize = screenSize;
	setup.iconDir = iconDir;
	setup.textures = texturesArchive;
	setup.render = [this] { render(); };
	setup.setDialogOpen = [this](bool open) {
		if (viewport)
			viewport->setDialogOpen(open);
	};
	setup.isAlive = [this](ISubscriber* subscriber) { return isTrackSubscriber(subscriber); };
	setup.deliver = [this](ISubscriber* subscriber, video::ITexture* texture) { textureChosen(subscriber, texture); };
	setup.warn = [this](const std::string& line) { textureWarning(line); };
	textureSelector = getTextureSelector(&setup);
}

bool Editor::isTrackSubscriber(const ISubscriber* subscriber) const
{
	if (!viewport)
		return false;
	// only addresses are compared: the one asked about may be gone
	if (Terrain* terrain = viewport->getTerrain())
		if (subscriber == static_cast<ISubscriber*>(terrain))
			return true;
	if (Sky* sky = viewport->getSky())
		if (subscriber == static_cast<ISubscriber*>(sky))
			return true;
	if (Track* track = viewport->getTrack())
		for (u32 i = 0; i < track->getRoads().size(); ++i)
			if (subscriber == dynamic_cast<ISubscriber*>(track->getRoads()[i]))
				return true;
	return false;
}
