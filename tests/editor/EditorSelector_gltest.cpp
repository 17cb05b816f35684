// The editor and its texture selector: what the selector may still deliver to once
// the track changed under it.
#include "EditorFixture.h"

#include "base/GuiIds.h"
#include "editor/Editor.h"
#include "gui/TextureSelector.h"
#include "roads/RoadBase.h"
#include "terrain/Terrain.h"
#include "track/Track.h"
#include "viewport/Viewport.h"

using namespace irr;

TEST_F(EditorFixture, TheSelectorDeliversOnlyToWhatTheTrackStillHas)
{
	ASSERT_TRUE(editor->newTrack(L"Selector", L"Tester", "selector_test", 50.f, false));
	Viewport* view = editor->getViewport();
	TextureSelector* selector = editor->getTextureSelectorPtr();
	ASSERT_NE(selector, nullptr);
	Track* track = editor->getDocument().getTrack();
	RoadBase* road = track->createRoad(SplineKind::CatmullRom, "RoadMesh_1");
	view->addNewRoad(road);
	video::ITexture* before = road->getMaterial(0).getTexture(0);

	// the road's creation is undone while the selector waits for a choice
	selector->addSubscriber(dynamic_cast<ITextureSubscriber*>(road));
	view->undo();
	ASSERT_EQ(track->getRoads().size(), 1u) << "only the drive line";
	selector->buttonClicked(GuiId::TexturesFirstThumb);
	EXPECT_FALSE(selector->isOpen());
	EXPECT_EQ(road->getMaterial(0).getTexture(0), before) << "the removed road was left alone";

	// the terrain still is the track's: it gets the choice in the slot asked for
	Terrain* terrain = view->getTerrain();
	terrain->setTextureSlot(3);
	selector->addSubscriber(terrain);
	const io::path first = selector->getThumbnailName(0);
	selector->buttonClicked(GuiId::TexturesFirstThumb);
	ASSERT_NE(terrain->getMaterial(0).getTexture(3), nullptr);
	const io::path chosen = terrain->getMaterial(0).getTexture(3)->getName().getPath();
	EXPECT_EQ(chosen.subString(chosen.size() - first.size(), first.size()), first);

	// a track closed under an open selector takes its queue with it
	selector->addSubscriber(terrain);
	editor->closeTrack();
	EXPECT_FALSE(selector->isOpen());
	EXPECT_EQ(selector->getQueuedSubscriberCount(), 0u);
}
