#include "EditorFixture.h"

#include "editor/Editor.h"
#include "viewport/Indicator.h"
#include "viewport/Viewport.h"

using namespace irr;

namespace
{
//! Whether the corner view's texture shows anything at its centre, where the
//! orientation model stands.
bool textureShowsModel(Indicator* indicator)
{
	video::ITexture* texture = indicator->getTexture();
	const core::dimension2du size = texture->getSize();
	const u8* pixels = static_cast<const u8*>(texture->lock(video::ETLM_READ_ONLY));
	if (!pixels)
		return false;
	int opaque = 0;
	const u32 pitch = texture->getPitch();
	for (u32 y = size.Height / 2 - 20; y < size.Height / 2 + 20; ++y)
		for (u32 x = size.Width / 2 - 20; x < size.Width / 2 + 20; ++x)
			opaque += pixels[y * pitch + x * 4 + 3] > 0 ? 1 : 0;
	texture->unlock();
	return opaque > 100;
}
} // namespace

TEST_F(EditorFixture, TheCornerViewsScenePassRunsOnlyWhenItsPictureIsDrawn)
{
	ASSERT_TRUE(editor->newTrack(L"Corner", L"Me", "corner.vdl", 50.f, false));
	Indicator* indicator = editor->getIndicator();
	ASSERT_NE(indicator, nullptr);
	frames();
	ASSERT_TRUE(textureShowsModel(indicator)) << "the editing view draws its corner";

	// the free camera shows no corner: a model hidden meanwhile stays in the old picture
	editor->getViewport()->setState(ViewportState::Camera);
	indicator->getModel()->setVisible(false);
	frames();
	EXPECT_TRUE(textureShowsModel(indicator));

	// back in the editing view the pass runs again and sees the model gone
	editor->getViewport()->setState(ViewportState::Select);
	frames();
	EXPECT_FALSE(textureShowsModel(indicator));
}
