#ifndef VTE_EDITOR_GUIROUTES_H
#define VTE_EDITOR_GUIROUTES_H

#include "editor/IGuiRoute.h"

#include <irrlicht.h>

#include <cstddef>
#include <memory>
#include <utility>

//! The route objects of the editor's GUI, one for each panel, bar or dialog.
enum class RouteName
{
	ToolBar,
	Dialogs,
	ToolBoxTabs,
	TerrainPanel,
	ObjectsPanel,
	RoadPanel,
	ExtraPanel,
	TextureSelector,
	CrossSection,
	Count
};

//! What must be there for an element's events to mean anything. The order counts:
//! an open track implies the 3D view.
enum class RouteReach
{
	//! with or without a track, before the data folder is known too
	Always,
	//! once the 3D view is there, with or without a track
	View,
	//! only while a track is open
	Track
};

//! The one table of which range of GUI IDs (`base/GuiIds.h`) goes to which route
//! object, and what must be there for it; and the route objects themselves. Each
//! ID is in at most one range; an element whose ID is in none is no route's.
class GuiRoutes
{
public:
	struct Range
	{
		irr::s32 first;
		irr::s32 last;
		RouteName route;
		RouteReach reach;
	};

	//! The ranges in rising order of their IDs.
	static const Range* begin();
	static const Range* end();
	//! The range that holds the ID; null for an ID no route takes.
	static const Range* find(irr::s32 id);

	//! Puts the route object in charge of its name's ranges, in place of the one
	//! there before; the table owns it from now on.
	template <class Route>
	Route* install(RouteName name, std::unique_ptr<Route> route)
	{
		Route* installed = route.get();
		replace(name, std::move(route));
		return installed;
	}
	//! Deletes every route object.
	void clear();
	IGuiRoute* route(RouteName name) const;
	//! The route object of the ID's range; null when no range holds the ID or its
	//! route is not installed.
	IGuiRoute* routeOf(irr::s32 id) const;

private:
	void replace(RouteName name, std::unique_ptr<IGuiRoute> route);

	std::unique_ptr<IGuiRoute> routes[static_cast<std::size_t>(RouteName::Count)];
};

#endif
