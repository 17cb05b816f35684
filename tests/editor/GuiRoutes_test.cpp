// The route table: every element that reports an event reaches the route of its
// panel, bar or dialog, and only that one; IDs no element reports are no route's.
#include "editor/GuiRoutes.h"

#include "base/GuiIds.h"
#include "editor/IGuiRoute.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace irr;

namespace
{
//! A route that keeps the IDs it was handed and takes every one.
class KeptIds : public IGuiRoute
{
public:
	// Taking every ID means that a click's arrival depends on the table's choice of route alone,
	// never on the route's own judgement.
	bool buttonClicked(s32 id) override
	{
		clicks.push_back(id);
		return true;
	}
	// Taken but not kept, so clicks holds nothing but what buttonClicked() was handed.
	bool guiEvent(const SEvent::SGUIEvent&) override { return true; }
	// In the order of arrival, repeats included, so a click delivered twice would show as two
	// entries.
	std::vector<s32> clicks;
};

// Used for failure messages only. The argument must be a real route: Count has no name in the
// list.
const char* nameOf(RouteName name)
{
	// The enumerator's value is the index, so the names have to stand in the order of RouteName. A
	// new route needs its name at the same place here.
	const char* names[] = {"tool bar", "dialogs", "tool box tabs", "terrain panel", "objects panel", "road panel",
		"extra panel", "texture selector", "cross-section"};
	return names[static_cast<int>(name)];
}

// One row of the expectation. It is written out by hand and not derived from the table under test,
// so a range moved or widened by mistake there disagrees with a row here.
struct Element
{
	s32 id;
	RouteName route;
	// What has to exist before the element's event may be handed on: nothing, a view or a track.
	RouteReach reach;
};

//! Every element the editor's GUI routes, with the route it belongs to and what
//! must be there for it. A page of thumbnails is given by its first ID and by
//! the paging buttons of the smallest and largest pages.
const Element Elements[] = {
	{GuiId::New, RouteName::ToolBar, RouteReach::Always},
	{GuiId::Open, RouteName::ToolBar, RouteReach::Always},
	{GuiId::Save, RouteName::ToolBar, RouteReach::Track},
	{GuiId::Export, RouteName::ToolBar, RouteReach::Track},
	{GuiId::Redo, RouteName::ToolBar, RouteReach::Track},
	{GuiId::Undo, RouteName::ToolBar, RouteReach::Track},
	{GuiId::CameraMode, RouteName::ToolBar, RouteReach::Track},
	{GuiId::RestoreCamera, RouteName::ToolBar, RouteReach::Track},
	{GuiId::Select, RouteName::ToolBar, RouteReach::Track},
	{GuiId::Move, RouteName::ToolBar, RouteReach::Track},
	{GuiId::Rotate, RouteName::ToolBar, RouteReach::Track},
	{GuiId::Scale, RouteName::ToolBar, RouteReach::Track},
	{GuiId::Delete, RouteName::ToolBar, RouteReach::Track},
	{GuiId::SelectDriveLine, RouteName::ToolBar, RouteReach::Track},
	{GuiId::HideTerrain, RouteName::ToolBar, RouteReach::Track},
	{GuiId::TryTrack, RouteName::ToolBar, RouteReach::Track},
	{GuiId::Music, RouteName::ToolBar, RouteReach::Track},
	{GuiId::Quit, RouteName::ToolBar, RouteReach::Always},
	{GuiId::TerrainTab, RouteName::ToolBoxTabs, RouteReach::Track},
	{GuiId::ObjectsTab, RouteName::ToolBoxTabs, RouteReach::Track},
	{GuiId::RoadTab, RouteName::ToolBoxTabs, RouteReach::Track},
	{GuiId::ExtraTab, RouteName::ToolBoxTabs, RouteReach::Track},
	{GuiId::RadiusBar, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::IntensityBar, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::Edge1, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::Edge3, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::Ground1, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::Ground4, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::MinCheck, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::MaxCheck, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::MinBox, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::MaxBox, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::Spade, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::BrightnessBrush, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::Vary1, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::Vary4, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::SkyUp, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::SkyBack, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::SmoothBrush, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::FlattenBrush, RouteName::TerrainPanel, RouteReach::Track},
	{GuiId::ObjectSearch, RouteName::ObjectsPanel, RouteReach::Track},
	{GuiId::ObjectCategory, RouteName::ObjectsPanel, RouteReach::Track},
	{GuiId::ObjectsFirstThumb, RouteName::ObjectsPanel, RouteReach::Track},
	{GuiId::objectsPrevious(0), RouteName::ObjectsPanel, RouteReach::Track},
	{GuiId::objectsNext(0), RouteName::ObjectsPanel, RouteReach::Track},
	// the largest page the panel makes: its next button takes the last ID before the road panel's
	{GuiId::objectsPrevious(GuiId::AddPoint - GuiId::objectsNext(0) - 1), RouteName::ObjectsPanel,
		RouteReach::Track},
	{GuiId::objectsNext(GuiId::AddPoint - GuiId::objectsNext(0) - 1), RouteName::ObjectsPanel, RouteReach::Track},
	{GuiId::AddPoint, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::InsertPoint, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::FinishPoints, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::CrossSection, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::AttachToDriveLine, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::RoadList, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::CreateRoad, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::WidthBar, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::DetailBar, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::RoadTexture, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::RepeatUBar, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::RepeatVBar, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::OffsetUBar, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::OffsetVBar, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::Checkline, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::ClosedRoad, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::SwapUV, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::RoadName, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::FitTerrain, RouteName::RoadPanel, RouteReach::Track},
	{GuiId::CreateTrack, RouteName::Dialogs, RouteReach::Always},
	{GuiId::CancelNewTrack, RouteName::Dialogs, RouteReach::Always},
	{GuiId::Banana, RouteName::ObjectsPanel, RouteReach::Track},
	{GuiId::GiftBox, RouteName::ObjectsPanel, RouteReach::Track},
	{GuiId::SmallNitro, RouteName::ObjectsPanel, RouteReach::Track},
	{GuiId::BigNitro, RouteName::ObjectsPanel, RouteReach::Track},
	// they answer with or without a track
	{GuiId::ImportHeights, RouteName::ExtraPanel, RouteReach::View},
	{GuiId::ExportHeights, RouteName::ExtraPanel, RouteReach::View},
	{GuiId::ImportPaint, RouteName::ExtraPanel, RouteReach::View},
	{GuiId::ExportPaint, RouteName::ExtraPanel, RouteReach::View},
	{GuiId::CheckTrack, RouteName::ExtraPanel, RouteReach::Track},
	{GuiId::ScatterAlongRoad, RouteName::ExtraPanel, RouteReach::Track},
	{GuiId::ScatterSpacing, RouteName::ExtraPanel, RouteReach::View},
	{GuiId::ScatterBothSides, RouteName::ExtraPanel, RouteReach::Track},
	{GuiId::OpenSelected, RouteName::Dialogs, RouteReach::Always},
	{GuiId::WelcomeOpen, RouteName::Dialogs, RouteReach::Always},
	{GuiId::WelcomeNew, RouteName::Dialogs, RouteReach::Always},
	{GuiId::MessageOk, RouteName::Dialogs, RouteReach::Always},
	{GuiId::MessageCancel, RouteName::Dialogs, RouteReach::Always},
	{GuiId::TextureSearch, RouteName::TextureSelector, RouteReach::Track},
	{GuiId::TexturesPrevious, RouteName::TextureSelector, RouteReach::Track},
	{GuiId::TexturesNext, RouteName::TextureSelector, RouteReach::Track},
	{GuiId::TexturesCancel, RouteName::TextureSelector, RouteReach::Track},
	{GuiId::TexturesFirstThumb, RouteName::TextureSelector, RouteReach::Track},
	// the last thumbnail of a page of 24 (a window 720 pixels high)
	{GuiId::TexturesFirstThumb + 23, RouteName::TextureSelector, RouteReach::Track},
	{GuiId::GridCycle, RouteName::CrossSection, RouteReach::Always},
	{GuiId::GridDenser, RouteName::CrossSection, RouteReach::Always},
	{GuiId::GridSparser, RouteName::CrossSection, RouteReach::Always},
	{GuiId::AddFourPoints, RouteName::CrossSection, RouteReach::Always},
	{GuiId::RemoveFourPoints, RouteName::CrossSection, RouteReach::Always},
	{GuiId::Symmetry, RouteName::CrossSection, RouteReach::Always},
	{GuiId::CrossSectionSave, RouteName::CrossSection, RouteReach::Always},
	{GuiId::CrossSectionCancel, RouteName::CrossSection, RouteReach::Always},
};

//! Elements whose events the table must leave alone: they report nothing, or
//! they are dialogs whose answers the editor takes by the dialog itself.
const s32 NoRoutesIds[] = {GuiId::NoId, GuiId::Quit + 1, GuiId::ToolBoxWindow, GuiId::ExtraTab + 1,
	GuiId::RadiusBar - 1, GuiId::CancelNewTrack + 1, GuiId::Banana - 1, GuiId::BigNitro + 1, GuiId::ImportHeightsDialog,
	GuiId::ImportPaintDialog, GuiId::CheckTrack - 1, GuiId::CheckTrack + 1, GuiId::ScatterAlongRoad - 1,
	GuiId::ScatterBothSides + 1, GuiId::OpenSelected - 1, GuiId::WelcomeNew + 1, GuiId::MessageOk - 1,
	GuiId::MessageCancel + 1, GuiId::TextureSearch - 1, GuiId::CrossSectionCancel + 1, GuiId::MusicDialog,
	GuiId::GameExeDialog, -1000,
	1 << 30};

//! Every route name, each with its own kept IDs.
struct AllRoutes
{
	AllRoutes()
	{
		// Counting up to Count fills every route, including ones added later. routes owns the
		// objects; kept only points to them, so its pointers are good just as long as nothing is
		// replaced or cleared.
		for (int i = 0; i < static_cast<int>(RouteName::Count); ++i)
			kept[i] = routes.install(static_cast<RouteName>(i), std::make_unique<KeptIds>());
	}
	GuiRoutes routes;
	// Zeroed before the constructor's body runs, then filled by it; the index is the route's
	// value.
	KeptIds* kept[static_cast<int>(RouteName::Count)] = {};
};
} // namespace

TEST(GuiRoutes, TheRangesRiseAndNoTwoShareAnId)
{
	// An empty table would pass the loop below without a single check, so it is ruled out first.
	ASSERT_NE(GuiRoutes::begin(), GuiRoutes::end());
	for (const GuiRoutes::Range* range = GuiRoutes::begin(); range != GuiRoutes::end(); ++range)
	{
		// Both ends belong to the range. A range for a single ID has first equal to last, hence
		// the comparison allows equality.
		EXPECT_LE(range->first, range->last) << nameOf(range->route) << " from " << range->first;
		EXPECT_NE(range->route, RouteName::Count) << range->first;
		// The first range has no neighbour before it to compare with.
		if (range != GuiRoutes::begin())
		{
			// Strictly less, since both ends are inclusive: after a range 10 to 12 the next may
			// start at 13, but not at 12. Comparing neighbours is enough for all pairs, because
			// every range also rises from first to last.
			EXPECT_LT((range - 1)->last, range->first) << nameOf(range->route) << " from " << range->first;
		}
	}
}

TEST(GuiRoutes, EveryElementReachesTheRouteOfItsPanelOnlyAsItsTrackOrViewAllows)
{
	for (const Element& element : Elements)
	{
		// find() looks only at the table and needs no installed route, so this test holds for the
		// ranges alone.
		const GuiRoutes::Range* range = GuiRoutes::find(element.id);
		// Fatal, because the lines below read through the pointer. The ID in the message tells
		// which row found no range.
		ASSERT_NE(range, nullptr) << element.id;
		EXPECT_EQ(range->route, element.route) << element.id << " went to the " << nameOf(range->route);
		// The right route with the wrong reach would still be an error: an element marked Track
		// must not be answered when there is only a view.
		EXPECT_EQ(range->reach, element.reach) << element.id;
	}
}

TEST(GuiRoutes, AnIdNoElementReportsIsNoRoutes)
{
	// With every route installed, a null from routeOf() can only mean that the table has no range
	// for the ID, not that its route is absent.
	AllRoutes all;
	// Many of these IDs lie right beside a routed one. CheckTrack - 1 and CheckTrack + 1 together
	// pin a range down to CheckTrack alone, so widening it by one at either end fails here.
	for (s32 id : NoRoutesIds)
	{
		EXPECT_EQ(GuiRoutes::find(id), nullptr) << id;
		// The lookup of the object has to agree with the lookup of the range, even though an
		// object is there for every route.
		EXPECT_EQ(all.routes.routeOf(id), nullptr) << id;
	}
}

TEST(GuiRoutes, EachRangeFromItsFirstToItsLastIdReachesExactlyOneRouteObject)
{
	AllRoutes all;
	// Both ends are tried since an off-by-one in the search would show there first. A range of one
	// ID is simply tried twice.
	for (const GuiRoutes::Range* range = GuiRoutes::begin(); range != GuiRoutes::end(); ++range)
		for (s32 id : {range->first, range->last})
		{
			// Emptied before each ID, so that the comparison below sees this click only, also when
			// the same ID comes round again.
			for (KeptIds* kept : all.kept)
				kept->clicks.clear();
			IGuiRoute* route = all.routes.routeOf(id);
			// Stops the test before the call through the pointer.
			ASSERT_NE(route, nullptr) << id;
			route->buttonClicked(id);
			// Every object is looked at, not just the expected one; a click that also reached a
			// second route would be found there.
			for (int i = 0; i < static_cast<int>(RouteName::Count); ++i)
			{
				// The loop index is the route's value, as in the constructor of AllRoutes, so it
				// can be turned back into a name and compared.
				const bool own = static_cast<RouteName>(i) == range->route;
				// The braces make a list holding the one ID, not a vector of that length. The
				// owner must have exactly this single click and the others none.
				EXPECT_EQ(all.kept[i]->clicks, own ? std::vector<s32>{id} : std::vector<s32>{})
					<< id << " and the " << nameOf(static_cast<RouteName>(i));
			}
		}
}

TEST(GuiRoutes, ARouteNotInstalledOrReplacedTakesNothing)
{
	GuiRoutes routes;
	// The table knows the ID, but no object stands behind the route yet; that too gives null.
	EXPECT_EQ(routes.routeOf(GuiId::Save), nullptr) << "nothing installed yet";
	// install() takes over the object and hands back a pointer of its own type, which the test
	// keeps for comparing.
	KeptIds* first = routes.install(RouteName::ToolBar, std::make_unique<KeptIds>());
	EXPECT_EQ(routes.routeOf(GuiId::Save), first);
	// Installing one route must not make it answer for another: this ID belongs to the road panel,
	// whose place is still empty.
	EXPECT_EQ(routes.routeOf(GuiId::AddPoint), nullptr) << "the road panel's is not there";
	// The second object takes the place of the first. The table owned that one, so the pointer
	// first is not used from here on.
	KeptIds* second = routes.install(RouteName::ToolBar, std::make_unique<KeptIds>());
	// Another ID of the same bar: a replacement serves all of the route's ranges, not just the one
	// asked for before.
	EXPECT_EQ(routes.routeOf(GuiId::Quit), second);
	// After clearing, the ID that was just answered finds nothing, as before the first
	// installation. second must not be used any more either.
	routes.clear();
	EXPECT_EQ(routes.routeOf(GuiId::Quit), nullptr);
}
