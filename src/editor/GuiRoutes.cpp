#include "editor/GuiRoutes.h"

#include "base/GuiIds.h"

#include <iterator>

using namespace irr;

namespace
{
// The tool bar's New, Open and Quit and the dialogs lead somewhere with no track
// open; the terrain pictures' buttons and the scatter spacing answer once the 3D
// view is there, track or not; every other element acts on the open track. A panel's range runs to the end of its block of
// IDs: its paging buttons move as its pages grow with the window.
const GuiRoutes::Range Ranges[] = {
	{GuiId::New, GuiId::Open, RouteName::ToolBar, RouteReach::Always},
	{GuiId::Save, GuiId::Music, RouteName::ToolBar, RouteReach::Track},
	{GuiId::Quit, GuiId::Quit, RouteName::ToolBar, RouteReach::Always},
	{GuiId::TerrainTab, GuiId::ExtraTab, RouteName::ToolBoxTabs, RouteReach::Track},
	{GuiId::RadiusBar, GuiId::ObjectSearch - 1, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::ObjectSearch, GuiId::AddPoint - 1, RouteName::ObjectsPanel, RouteReach::Track},
	{GuiId::AddPoint, GuiId::CreateTrack - 1, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::CreateTrack, GuiId::CancelNewTrack, RouteName::Dialogs, RouteReach::Always},
	{GuiId::Banana, GuiId::BigNitro, RouteName::ObjectsPanel, RouteReach::Track},
	{GuiId::ImportHeights, GuiId::ExportPaint, RouteName::ExtraPanel, RouteReach::View},
	{GuiId::CheckTrack, GuiId::CheckTrack, RouteName::ExtraPanel, RouteReach::Track},
	{GuiId::ScatterAlongRoad, GuiId::ScatterAlongRoad, RouteName::ExtraPanel, RouteReach::Track},
	// the spacing shown follows its bar with or without a track
	{GuiId::ScatterSpacing, GuiId::ScatterSpacing, RouteName::ExtraPanel, RouteReach::View},
	{GuiId::ScatterBothSides, GuiId::ScatterBothSides, RouteName::ExtraPanel, RouteReach::Track},
	{GuiId::OpenSelected, GuiId::WelcomeNew, RouteName::Dialogs, RouteReach::Always},
	{GuiId::MessageOk, GuiId::MessageCancel, RouteName::Dialogs, RouteReach::Always},
	{GuiId::TextureSearch, GuiId::GridCycle - 1, RouteName::TextureSelector, RouteReach::Track},
	// shown only while the cross-section editor is open, which its route checks
	{GuiId::GridCycle, GuiId::CrossSectionCancel, RouteName::CrossSection, RouteReach::Always},
};
} // namespace

const GuiRoutes::Range* GuiRoutes::begin()
{
	return std::begin(Ranges);
}

const GuiRoutes::Range* GuiRoutes::end()
{
	return std::end(Ranges);
}

const GuiRoutes::Range* GuiRoutes::find(s32 id)
{
	for (const Range& range : Ranges)
		if (id >= range.first && id <= range.last)
			return &range;
	return nullptr;
}

void GuiRoutes::replace(RouteName name, std::unique_ptr<IGuiRoute> route)
{
	if (name != RouteName::Count)
		routes[static_cast<std::size_t>(name)] = std::move(route);
}

void GuiRoutes::clear()
{
	for (std::unique_ptr<IGuiRoute>& route : routes)
		route.reset();
}

IGuiRoute* GuiRoutes::route(RouteName name) const
{
	return name == RouteName::Count ? nullptr : routes[static_cast<std::size_t>(name)].get();
}

IGuiRoute* GuiRoutes::routeOf(s32 id) const
{
	const Range* range = find(id);
	return range ? route(range->route) : nullptr;
}
