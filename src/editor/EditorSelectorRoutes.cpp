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
	setup.isAlive = [this](ITextureSubscriber* subscriber) { return isTrackSubscriber(subscriber); };
	setup.deliver = [this](ITextureSubscriber* subscriber, video::ITexture* texture) { textureChosen(subscriber, texture); };
	setup.warn = [this](const std::string& line) { textureWarning(line); };
	textureSelector = std::make_unique<TextureSelector>(setup);
}

bool Editor::isTrackSubscriber(const ITextureSubscriber* subscriber) const
{
	const Track* track = document.getTrack();
	if (!track)
		return false;
	// only addresses are compared: the one asked about may be gone
	if (Terrain* terrain = track->getTerrain())
		if (subscriber == static_cast<ITextureSubscriber*>(terrain))
			return true;
	if (Sky* sky = track->getSky())
		if (subscriber == static_cast<ITextureSubscriber*>(sky))
			return true;
	for (u32 i = 0; i < track->getRoads().size(); ++i)
		if (subscriber == dynamic_cast<ITextureSubscriber*>(track->getRoads()[i]))
			return true;
	return false;
}
