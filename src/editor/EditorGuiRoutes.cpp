// Where the editor makes the route objects of its panels, bars and dialogs, and
// how a GUI event finds its route by the route table.
#include "editor/Editor.h"

#include "editor/CrossSectionRoutes.h"
#include "editor/DialogRoutes.h"
#include "editor/ExtraPanelRoutes.h"
#include "editor/ObjectsPanelRoutes.h"
#include "editor/RoadPanelRoutes.h"
#include "track/NewRoadTexture.h"
#include "editor/TerrainPanelRoutes.h"
#include "editor/TextureSelectorRoutes.h"
#include "editor/ToolBarRoutes.h"
#include "editor/ToolBoxTabRoutes.h"
#include "gui/ITextureRequests.h"
#include "gui/ToolBox.h"
#include "gui/TextureSelector.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

#include <cstdio>
#include <memory>

using namespace irr;

// The setups copy the view, dialog and cross-section pointers as they are now, so those objects
// must be built before this runs. What is wrapped in a lambda is looked up at each call instead: a
// `mapsDir` or `musicDir` set later is still seen.
void Editor::buildBarRoutes()
{
	DialogRoutes::Setup dialogs;
	dialogs.view = viewport.get();
	dialogs.newTrackDialog = newTrackDialog;
	dialogs.welcome = welcomeScreen;
	dialogs.messages = messageWindow;
	dialogs.newTrack = [this](const core::stringw& name, const core::stringw& designer, const core::stringc& file,
						   f32 size, bool gravity) { newTrack(name, designer, file, size, gravity); };
	dialogs.askTrackToOpen = [this] { askTrackToOpen(); };
	dialogs.openTrack = [this](const io::path& path) { openOfferingRecovery(path); };
	dialogs.welcomeAgain = [this] { welcomeAgainWithoutTrack(); };
	dialogs.mapsDir = [this] { return mapsDir; };
	DialogRoutes* dialogRoutes = routes.install(RouteName::Dialogs, std::make_unique<DialogRoutes>(dialogs));

	ToolBarRoutes::Setup bar;
	bar.view = viewport.get();
	bar.gui = gui;
	// The tool bar borrows the dialogs' route, which `routes` owns, so that route has to be
	// installed first and stay in place as long as this one.
	bar.askNewTrack = [dialogRoutes] { dialogRoutes->askNewTrack(); };
	bar.askTrackToOpen = [this] { askTrackToOpen(); };
	bar.askToQuit = [this] { askToQuit(); };
	bar.save = [this] { saveTrack(); };
	bar.exportTrack = [this] { exportTrack(); };
	bar.redo = [this] { redo(); };
	bar.undo = [this] { undo(); };
	bar.tryTrack = [this] { trial.tryTrack(); };
	bar.musicDir = [this] { return musicDir; };
	routes.install(RouteName::ToolBar, std::make_unique<ToolBarRoutes>(bar));

	crossSectionRoutes = routes.install(RouteName::CrossSection,
		std::make_unique<CrossSectionRoutes>(viewport.get(), crossSectionEditor.get(), crossSectionButtons));
}

// Needs the tool box, which is dereferenced here, and takes `textureSelector` and
// `terrainPictures` as they stand: either one made afterwards would not reach these routes.
void Editor::buildPanelRoutes()
{
	routes.install(RouteName::ToolBoxTabs, std::make_unique<ToolBoxTabRoutes>(viewport.get(), toolBox.get()));
	terrainRoutes = routes.install(RouteName::TerrainPanel,
		std::make_unique<TerrainPanelRoutes>(viewport.get(), toolBox->getTerrainPanel()));
	ObjectsPanelRoutes* objects = routes.install(RouteName::ObjectsPanel,
		std::make_unique<ObjectsPanelRoutes>(viewport.get(), document, toolBox->getObjectsPanel()));
	ITextureRequests* textures = textureSelector.get();
	// Kept as well as installed, because `mouseEvent` tells it of each left press, which names no
	// element. The texture for a new road is picked when the route asks, with the driver and
	// archive of that moment.
	roadRoutes = routes.install(RouteName::RoadPanel,
		std::make_unique<RoadPanelRoutes>(viewport.get(), document, toolBox->getRoadPanel(),
			[textures](ITextureSubscriber* road) { textures->addSubscriber(road); },
			[this] { return NewRoadTexture::pick(driver, device->getFileSystem(), texturesArchive); }));
	ExtraPanelRoutes::Setup extra;
	extra.view = viewport.get();
	extra.panel = toolBox->getExtraPanel();
	extra.messages = messageWindow;
	extra.terrainPictures = terrainPictures;
	extra.checkTrack = [this] { checkTrack(); };
	extra.chosenModel = [objects] { return objects->chosenModel(); };
	routes.install(RouteName::ExtraPanel, std::make_unique<ExtraPanelRoutes>(extra));
	routes.install(RouteName::TextureSelector, std::make_unique<TextureSelectorRoutes>(textureSelector.get()));
}

// Each reach includes the one before it: with the editor started and a view but no track open,
// `Always` and `View` pass and `Track` fails.
bool Editor::reached(RouteReach reach) const
{
	switch (reach)
	{
	case RouteReach::Always: return true;
	case RouteReach::View: return started && viewport;
	case RouteReach::Track: return started && viewport && document.getTrack();
	}
	return false;
}

bool Editor::routeGuiEvent(const SEvent::SGUIEvent& event, bool& used)
{
	if (!event.Caller)
		return false;
	const s32 id = event.Caller->getID();
	const GuiRoutes::Range* range = GuiRoutes::find(id);
	// Null for an ID outside the table's ranges and for a route not installed yet; the event then
	// goes on through `OnEvent`.
	IGuiRoute* route = range ? routes.route(range->route) : nullptr;
	if (!route || !reached(range->reach))
		return false;
	// Anything but a click is taken only if the route used it; otherwise `OnEvent` still gets its
	// turn, as with a file dialog's answer.
	if (event.EventType != gui::EGET_BUTTON_CLICKED)
	{
		used = route->guiEvent(event);
		return used;
	}
	// the keys go back to the editor after a click on the track's tools
	if (range->reach == RouteReach::Track)
		input.dropFocus();
	used = route->buttonClicked(id);
	if (!used)
		std::fputs("Button click isn't handled!\n", stderr);
	// A click ends here even when unused: `OnEvent` then returns `used`, false, to the engine, and
	// does not reach its own fallback, which would print the same message again.
	return true;
}
