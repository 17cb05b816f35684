/*
 * Checks the terrain panel against a real 3D view on the null driver: its layout, the brush
 * settings it writes, and the texture requests it queues for the terrain and the sky. The panel
 * writes straight into the brush it was handed, so tests change a control, call `readBrush` or
 * `buttonClicked`, and look at that brush. Texture buttons change no texture by themselves; they
 * put a button and a subscriber in `requests`, where the tests read them. Tests about terrain or
 * sky first give the document a track, through which the view finds both.
 */
#include "gui/TerrainPanel.h"

#include "base/GuiIds.h"
#include "terrain/Sky.h"
#include "terrain/Terrain.h"
#include "terrain/Brush.h"
#include "track/Track.h"

#include "PanelFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace irr;

namespace
{
// Adds a window and the panel under test to the shared view, services and request list, which the
// base class has set up by the time the panel's constructor uses them.
class TerrainPanelTest : public PanelFixture
{
protected:
	TerrainPanelTest()
		: window(services.gui->addWindow(core::recti(0, 0, 250, 670), false, L"Terrain")),
		  panel(window, services)
	{
	}

	// Setting text or a bar position from code sends no event in Irrlicht, so the brush changes
	// only once `readBrush` is called.
	void typeInto(gui::IGUIEditBox* box, const wchar_t* text)
	{
		box->setText(text);
		panel.readBrush();
	}
	core::position2di frameAt() const { return panel.getEdgeFrame()->getRelativePosition().UpperLeftCorner; }
	// Gives the path of the texture on a button, or an empty text when the button has no image.
	std::string imageName(gui::IGUIButton* button) const
	{
		video::ITexture* t = buttonImage(services.gui, button);
		return t ? core::stringc(t->getName().getPath()).c_str() : "";
	}

	// Has to stay declared before `panel`: members are initialised in declaration order, and the
	// panel is built from this window.
	gui::IGUIWindow* window;
	TerrainPanel panel;
};
} // namespace

// The IDs are written as numbers on purpose of the check: renumbering the `GuiId` constants the
// panel uses makes this test fail, even when the code still compiles.
TEST_F(TerrainPanelTest, EveryElementStandsAtItsPlaceWithItsId)
{
	struct
	{
		s32 id;
		gui::EGUI_ELEMENT_TYPE type;
		core::recti box;
		const wchar_t* text;
		const wchar_t* tooltip;
	} elements[] = {
		{200, gui::EGUIET_SCROLL_BAR, {100, 45, 240, 55}, L"", L""},
		{201, gui::EGUIET_SCROLL_BAR, {100, 75, 240, 85}, L"", L""},
		{202, gui::EGUIET_BUTTON, {105, 100, 135, 130}, L"", L""},
		{203, gui::EGUIET_BUTTON, {155, 100, 185, 130}, L"", L""},
		{204, gui::EGUIET_BUTTON, {205, 100, 235, 130}, L"", L""},
		{205, gui::EGUIET_BUTTON, {10, 150, 60, 200}, L"", L"Ground type 1"},
		{206, gui::EGUIET_BUTTON, {70, 150, 120, 200}, L"", L"Ground type 2"},
		{207, gui::EGUIET_BUTTON, {130, 150, 180, 200}, L"", L"Ground type 3"},
		{208, gui::EGUIET_BUTTON, {190, 150, 240, 200}, L"", L"Ground type 4"},
		{217, gui::EGUIET_BUTTON, {10, 205, 60, 220}, L"Vary", L"Change Texture"},
		{218, gui::EGUIET_BUTTON, {70, 205, 120, 220}, L"Vary", L"Change Texture"},
		{219, gui::EGUIET_BUTTON, {130, 205, 180, 220}, L"Vary", L"Change Texture"},
		{220, gui::EGUIET_BUTTON, {190, 205, 240, 220}, L"Vary", L"Change Texture"},
		{213, gui::EGUIET_BUTTON, {30, 255, 80, 305}, L"", L"Spade"},
		{210, gui::EGUIET_CHECK_BOX, {105, 250, 175, 280}, L"Max:", L""},
		{212, gui::EGUIET_EDIT_BOX, {170, 255, 210, 275}, L"3", L""},
		{209, gui::EGUIET_CHECK_BOX, {105, 280, 175, 310}, L"Min:", L""},
		{211, gui::EGUIET_EDIT_BOX, {170, 285, 210, 305}, L"-3", L""},
		{214, gui::EGUIET_BUTTON, {30, 350, 80, 400}, L"", L"Soft Brush"},
		{215, gui::EGUIET_BUTTON, {95, 350, 145, 400}, L"", L"Hard Brush"},
		{216, gui::EGUIET_BUTTON, {160, 350, 210, 400}, L"", L"Brightness"},
		{221, gui::EGUIET_BUTTON, {30, 475, 80, 525}, L"", L"Up"},
		{222, gui::EGUIET_BUTTON, {95, 475, 145, 525}, L"", L"Down"},
		{223, gui::EGUIET_BUTTON, {160, 475, 210, 525}, L"", L"Left"},
		{224, gui::EGUIET_BUTTON, {30, 555, 80, 605}, L"", L"Right"},
		{225, gui::EGUIET_BUTTON, {95, 555, 145, 605}, L"", L"Front"},
		{226, gui::EGUIET_BUTTON, {160, 555, 210, 605}, L"", L"Back"},
		{227, gui::EGUIET_BUTTON, {108, 313, 140, 345}, L"", L"Smooth"},
		{228, gui::EGUIET_BUTTON, {153, 313, 185, 345}, L"", L"Flatten"},
	};
	for (const auto& e : elements)
	{
		gui::IGUIElement* el = element(window, e.id);
		ASSERT_NE(el, nullptr) << e.id;
		EXPECT_EQ(el->getParent(), window) << e.id;
		EXPECT_EQ(el->getType(), e.type) << e.id;
		EXPECT_EQ(el->getRelativePosition(), e.box) << e.id;
		EXPECT_EQ(core::stringw(el->getText()), e.text) << e.id;
		EXPECT_EQ(core::stringw(el->getToolTipText()), e.tooltip) << e.id;
	}
	// the two brushes beyond the usual ones take free room and cover nothing
	for (s32 id : {227, 228})
		for (gui::IGUIElement* child : window->getChildren())
			if (child->getID() != id && child->isVisible())
			{
				// Both buttons span 313 to 345 in height, between the Min box ending at 310 and
				// the paint brushes starting at 350. Hidden children are left out, since they
				// cover nothing on screen.
				EXPECT_FALSE(element(window, id)->getRelativePosition().isRectCollided(child->getRelativePosition()))
					<< id << " against " << child->getID();
			}
	const wchar_t* labels[] = {L"Brush:", L"Radius:", L"Intensity:", L"Edge:", L"Skybox:", L"Up:", L"Down:",
		L"Left:", L"Right:", L"Front:", L"Back:"};
	for (const wchar_t* label : labels)
	{
		int found = 0;
		// Adds 1 for each matching static text, so a label that is missing and one that stands
		// there twice both fail the check below.
		for (gui::IGUIElement* child : window->getChildren())
			found += child->getType() == gui::EGUIET_STATIC_TEXT && core::stringw(child->getText()) == label;
		EXPECT_EQ(found, 1) << core::stringc(label).c_str();
	}
	EXPECT_EQ(window->getRelativePosition().UpperLeftCorner, core::position2di(0, 50));
	// The frame is 40 by 40 around a 30 by 30 button, 5 pixels out on each side. Here it surrounds
	// button 204, the round edge that a new brush starts with.
	EXPECT_EQ(panel.getEdgeFrame()->getRelativePosition(), core::recti(200, 95, 240, 135));

	const char* grounds[] = {"dirt.jpg", "grass2.jpg", "rock_brown.jpg", "sand2.jpg"};
	for (u32 i = 0; i < 4; ++i)
		EXPECT_EQ(imageName(panel.getGroundButton(i)), std::string(VTE_DEMO_DATA "/textures/") + grounds[i]);
	const char* faces[] = {"summersky_t.jpg", "summersky_b.jpg", "summersky_w.jpg", "summersky_e.jpg",
		"summersky_n.jpg", "summersky_s.jpg"};
	for (u32 i = 0; i < 6; ++i)
		EXPECT_EQ(imageName(panel.getSkyButton(i)), std::string(VTE_DEMO_DATA "/textures/") + faces[i]);
	EXPECT_EQ(imageName(static_cast<gui::IGUIButton*>(element(window, 213))),
		std::string(VTE_DEMO_DATA "/editor/icons/hm.png"));
}

TEST_F(TerrainPanelTest, TheBrushStartsWithThePanelsSettings)
{
	const Brush& brush = view->getBrush();
	EXPECT_EQ(&panel.getBrush(), &brush) << "the panel fills the 3D view's brush";
	EXPECT_FLOAT_EQ(brush.radius, 6.f);
	EXPECT_FLOAT_EQ(brush.intensity, 0.1f);
	EXPECT_FLOAT_EQ(brush.max, 3.f);
	EXPECT_FLOAT_EQ(brush.min, -3.f);
	EXPECT_FALSE(brush.maxOn);
	EXPECT_FALSE(brush.minOn);
	EXPECT_EQ(brush.edge, BrushEdge::Round);
	// This is the colour of ground type 4, so painting starts with that ground until another one
	// is chosen.
	EXPECT_EQ(brush.color, 0xFF000000u);
	EXPECT_EQ(brush.mode, BrushMode::Height);
}

TEST_F(TerrainPanelTest, TheBarsGiveRadiusAndIntensityAndTheChecksTheLimits)
{
	// A radius step is worth 0.1 and an intensity step 0.005, so positions 60 and 20 give 6 and
	// 0.1. The last row lies outside the bars: 500 is clamped to 100 and -5 to 1, so neither value
	// can reach zero.
	struct
	{
		s32 radiusPos, intensityPos;
		f32 radius, intensity;
	} bars[] = {{100, 100, 10.f, 0.5f}, {1, 1, 0.1f, 0.005f}, {60, 20, 6.f, 0.1f}, {500, -5, 10.f, 0.005f}};
	for (const auto& b : bars)
	{
		panel.getRadiusBar()->setPos(b.radiusPos);
		panel.getIntensityBar()->setPos(b.intensityPos);
		panel.readBrush();
		EXPECT_FLOAT_EQ(panel.getBrush().radius, b.radius) << b.radiusPos;
		EXPECT_FLOAT_EQ(panel.getBrush().intensity, b.intensity) << b.intensityPos;
	}
	panel.getMaxCheck()->setChecked(true);
	panel.readBrush();
	EXPECT_TRUE(panel.getBrush().maxOn);
	EXPECT_FALSE(panel.getBrush().minOn);
	// One box goes on as the other goes off, which shows that each limit has its own switch.
	panel.getMinCheck()->setChecked(true);
	panel.getMaxCheck()->setChecked(false);
	panel.readBrush();
	EXPECT_FALSE(panel.getBrush().maxOn);
	EXPECT_TRUE(panel.getBrush().minOn);
}

TEST_F(TerrainPanelTest, TheRadiusBarReachesAnEighthOfTheTerrainsSideAndKeepsSmallTerrainsBrush)
{
	// The bar's end is worth the side divided by 8, but at least 10. A side of 50 would give 6.25
	// and so keeps 10; 125 gives 15.625, and position 60 of 100 is then 9.375.
	struct
	{
		f32 side;
		f32 atEnd, atStart;
	} sizes[] = {{50.f, 10.f, 6.f}, {125.f, 15.625f, 9.375f}, {250.f, 31.25f, 18.75f}, {350.f, 43.75f, 26.25f}};
	for (const auto& t : sizes)
	{
		panel.getRadiusBar()->setPos(60);
		// The brush is checked without a `readBrush` in between: setting the size has to bring the
		// radius up to date itself, with the bar left where it is.
		panel.setTerrainSize(t.side);
		EXPECT_FLOAT_EQ(panel.getBrush().radius, t.atStart) << t.side << ": the bar where a new editor has it";
		panel.getRadiusBar()->setPos(100);
		panel.readBrush();
		EXPECT_FLOAT_EQ(panel.getBrush().radius, t.atEnd) << t.side << ": the bar's end";
		panel.getRadiusBar()->setPos(1);
		panel.readBrush();
		EXPECT_FLOAT_EQ(panel.getBrush().radius, t.atEnd / 100.f) << t.side << ": a fine brush still";
	}
}

TEST_F(TerrainPanelTest, ALimitIsTheTextsLeadingNumberEvenWhileSwitchedOff)
{
	typeInto(panel.getMaxBox(), L"hill");
	// Text with no leading number counts as 0. The limit is stored even though its check box is
	// off, so `maxOn` has to be looked at before `max` is used.
	EXPECT_FLOAT_EQ(panel.getBrush().max, 0.f);
	EXPECT_FALSE(panel.getBrush().maxOn);
	typeInto(panel.getMaxBox(), L"2.5m");
	EXPECT_FLOAT_EQ(panel.getBrush().max, 2.5f);
	typeInto(panel.getMinBox(), L"-1.25 metres");
	EXPECT_FLOAT_EQ(panel.getBrush().min, -1.25f);
	EXPECT_FLOAT_EQ(panel.getBrush().max, 2.5f) << "the other limit stays";
	// what a box can hold: a very long text, text beyond ASCII
	const std::wstring huge = L"4.75" + std::wstring(300000, L'9') + L"\u00e9\u4e2d";
	// The nines round to 4.76 in an f32, and the two characters after them end the number. The
	// length shows that the text is not cut to a small buffer.
	typeInto(panel.getMaxBox(), huge.c_str());
	EXPECT_FLOAT_EQ(panel.getBrush().max, 4.76f);
	// U+0131 would become '1' if cut to one byte. As it is not a digit here, the number ends
	// before it starts, and the -2 behind it is not reached.
	typeInto(panel.getMinBox(), L"\u0131\u0662-2");
	EXPECT_FLOAT_EQ(panel.getBrush().min, 0.f);
}

// `parseLimit` is static, so these cases need no panel, window or device.
TEST(TerrainPanelLimits, AnyTextGivesANumberAndNeverMore)
{
	const std::wstring longNumber = L"7" + std::wstring(100000, L'0');
	const std::wstring longWord(200000, L'x');
	const std::wstring longFraction = L"1." + std::wstring(100000, L'5');
	struct
	{
		// The comma ends a number whatever follows, so "1,5" is 1. The words for NaN give 0, which
		// keeps NaN out of the brush limits.
		std::wstring text;
		f32 value;
	} cases[] = {
		{L"", 0.f},
		{L"3", 3.f},
		{L"  4", 4.f},
		{L"-3", -3.f},
		{L"+2.5e1", 25.f},
		{L"1,5", 1.f},
		{L".5", 0.5f},
		{L"abc", 0.f},
		{L"nan", 0.f},
		{L"-nan", 0.f},
		// characters beyond ASCII end the number; narrowed, U+0131 would read as '1'
		{L"\u0131", 0.f},
		{L"2\u0131", 2.f},
		{L"\u0663", 0.f},
		{L"5\u00e9", 5.f},
		{L"\U0001F600", 0.f},
		{longWord, 0.f},
		{longFraction, 1.5555555f},
	};
	// Failures print the text's length, not the text, because some cases are 100000 characters or
	// longer.
	for (const auto& c : cases)
		EXPECT_FLOAT_EQ(TerrainPanel::parseLimit(c.text.c_str()), c.value) << c.text.size();
	// Numbers too large for an f32 become infinity with their sign, rather than 0 or the largest
	// finite value.
	EXPECT_EQ(TerrainPanel::parseLimit(longNumber.c_str()), std::numeric_limits<f32>::infinity());
	EXPECT_EQ(TerrainPanel::parseLimit(L"-1e999"), -std::numeric_limits<f32>::infinity());
	EXPECT_EQ(TerrainPanel::parseLimit(nullptr), 0.f);
}

TEST_F(TerrainPanelTest, TheButtonsSetEdgeColourAndModeAndMoveTheFrame)
{
	// The frame stands 5 pixels left of and above the chosen button: button 202 is at (105, 100),
	// so the frame goes to (100, 95). Button 203 comes twice, to reach it from either side.
	struct
	{
		s32 id;
		BrushEdge edge;
		core::position2di frame;
	} edges[] = {{202, BrushEdge::Flat, {100, 95}}, {203, BrushEdge::Linear, {150, 95}},
		{204, BrushEdge::Round, {200, 95}}, {203, BrushEdge::Linear, {150, 95}}};
	for (const auto& e : edges)
	{
		panel.buttonClicked(e.id);
		EXPECT_EQ(panel.getBrush().edge, e.edge) << e.id;
		EXPECT_EQ(frameAt(), e.frame) << e.id;
		EXPECT_EQ(panel.getEdgeFrame()->getRelativePosition().getSize(), core::dimension2d<s32>(40, 40));
	}
	// Each ground type is one byte of the colour: red, green, blue, then alpha for type 4. The
	// first three therefore have an alpha of 0.
	const u32 colours[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
	for (s32 i = 0; i < 4; ++i)
	{
		panel.buttonClicked(205 + i);
		EXPECT_EQ(panel.getBrush().color, colours[i]) << 205 + i;
	}
	struct
	{
		s32 id;
		BrushMode mode;
	} modes[] = {{214, BrushMode::SoftPaint}, {215, BrushMode::HardPaint}, {216, BrushMode::Brightness},
		{213, BrushMode::Height}, {227, BrushMode::Smooth}, {228, BrushMode::Flatten}, {213, BrushMode::Height}};
	for (const auto& m : modes)
	{
		panel.buttonClicked(m.id);
		EXPECT_EQ(panel.getBrush().mode, m.mode) << m.id;
	}
	// the check and edit boxes do nothing as buttons
	const Brush before = panel.getBrush();
	// `before` is a copy; a reference would follow the panel's own brush and the comparisons below
	// could never fail.
	for (s32 id = 209; id <= 212; ++id)
		panel.buttonClicked(id);
	EXPECT_EQ(panel.getBrush().edge, before.edge);
	EXPECT_EQ(panel.getBrush().color, before.color);
	EXPECT_EQ(panel.getBrush().mode, before.mode);
	EXPECT_TRUE(requests.getButtons().empty());
}

TEST_F(TerrainPanelTest, VaryQueuesTheGroundButtonAndTheTerrainForItsLayer)
{
	Track* track = new Track(s.scene(), 100.f, 100.f);
	// The document takes over the track, and the view finds its terrain from there, so this has to
	// come before `getTerrain`.
	ASSERT_TRUE(doc.setTrack(std::unique_ptr<Track>(track)));
	Terrain* terrain = view->getTerrain();
	const u32 colour = panel.getBrush().color;
	for (s32 k = 1; k <= 4; ++k)
	{
		// Emptied on each round, so that entry 0 is the request of this click.
		requests.clear();
		panel.buttonClicked(216 + k);
		ASSERT_EQ(requests.getButtons().size(), 1u) << k;
		EXPECT_EQ(requests.getButtons()[0], panel.getGroundButton(static_cast<u32>(k - 1)));
		ASSERT_EQ(requests.getSubscribers().size(), 1u);
		EXPECT_EQ(requests.getSubscribers()[0], static_cast<ITextureSubscriber*>(terrain));
		// Ground type k is texture layer k + 1 of the terrain's material: button 217 is type 1 and
		// layer 2, button 220 is type 4 and layer 5.
		EXPECT_EQ(terrain->getTextureSlot(), k + 1);
	}
	EXPECT_EQ(panel.getBrush().color, colour) << "choosing a texture is not choosing a ground type";
	// what the picker will do with the choice: layer 3 and button 206 for ground type 2
	requests.clear();
	panel.buttonClicked(218);
	video::ITexture* chosen = texture("asphalt.jpg");
	// A choice has two halves: the button's image shows it in the panel, and `notify` puts it in
	// the layer that the click selected on the terrain.
	requests.getButtons()[0]->setImage(chosen);
	requests.getSubscribers()[0]->notify(chosen);
	EXPECT_EQ(terrain->getMaterial(0).getTexture(3), chosen);
	EXPECT_EQ(image(panel.getGroundButton(1)), chosen);
	doc.close();
}

TEST_F(TerrainPanelTest, ASkyButtonQueuesItsFaceOfTheViewsSky)
{
	// without a track there is no sky to change
	panel.buttonClicked(221);
	EXPECT_TRUE(requests.getButtons().empty());
	EXPECT_TRUE(requests.getSubscribers().empty());

	ASSERT_TRUE(doc.setTrack(std::unique_ptr<Track>(new Track(s.scene(), 10.f, 10.f))));
	Sky* sky = view->getSky();
	ASSERT_NE(sky, nullptr) << "a new track makes its first sky";
	EXPECT_FALSE(sky->getNode()->isVisible()) << "shown only in the camera state";
	const char* faces[] = {"summersky_t.jpg", "summersky_b.jpg", "summersky_w.jpg", "summersky_e.jpg",
		"summersky_n.jpg", "summersky_s.jpg"};
	// Faces count from 1 but `getSkyButton` from 0: face 1 is ID 221 and button 0, face 6 is ID
	// 226 and button 5.
	for (s32 f = 1; f <= 6; ++f)
	{
		EXPECT_EQ(sky->getTextureName(f), faces[f - 1]);
		requests.clear();
		panel.buttonClicked(220 + f);
		ASSERT_EQ(requests.getButtons().size(), 1u) << f;
		EXPECT_EQ(requests.getButtons()[0], panel.getSkyButton(static_cast<u32>(f - 1)));
		ASSERT_EQ(requests.getSubscribers().size(), 1u);
		EXPECT_EQ(requests.getSubscribers()[0], static_cast<ITextureSubscriber*>(sky));
		EXPECT_EQ(sky->getSlot(), f);
	}
	doc.close();
}

// Neither list may get an entry: a button queued without its subscriber would break the pairing
// that the other tests read by index.
TEST_F(TerrainPanelTest, VaryWithoutATerrainAsksForNothing)
{
	panel.buttonClicked(217);
	EXPECT_TRUE(requests.getButtons().empty());
	EXPECT_TRUE(requests.getSubscribers().empty());
}

TEST_F(TerrainPanelTest, TheButtonsShowATerrainsLayersAndASkysFaces)
{
	video::SMaterial material;
	const char* names[] = {"ash.jpg", "asphalt.jpg", "asphalt_old.jpg", "dirt.jpg"};
	// Ground textures start at layer 2, so the highest one used is 5, and Irrlicht's
	// `MATERIAL_MAX_TEXTURES` has to be at least 6 for it to be kept.
	for (u32 i = 0; i < 4; ++i)
		material.setTexture(i + 2, texture(names[i]));
	// A different picture in layer 0 shows that the buttons read from layer 2 on, not from the
	// start of the material.
	material.setTexture(0, texture("grass2.jpg"));
	panel.setGroundTextures(material);
	// Comparing pointers works because the driver returns the texture it already holds when the
	// same name is asked for again.
	for (u32 i = 0; i < 4; ++i)
		EXPECT_EQ(image(panel.getGroundButton(i)), texture(names[i])) << i;

	video::ITexture* t[6];
	const char* faces[] = {"ash.jpg", "asphalt.jpg", "asphalt_old.jpg", "dirt.jpg", "grass2.jpg", "sand2.jpg"};
	for (u32 i = 0; i < 6; ++i)
		t[i] = texture(faces[i]);
	Sky other(s.scene(), t[0], t[1], t[2], t[3], t[4], t[5]);
	panel.showSky(&other);
	for (u32 i = 0; i < 6; ++i)
		EXPECT_EQ(image(panel.getSkyButton(i)), t[i]) << i;
	// Without a sky the buttons keep the pictures they last showed.
	panel.showSky(nullptr);
	EXPECT_EQ(image(panel.getSkyButton(0)), t[0]);
}

TEST_F(TerrainPanelTest, APanelFillsTheBrushItIsHandedAndChoosesForTheTerrainAndSkyItIsGiven)
{
	Brush own;
	Track* track = new Track(s.scene(), 100.f, 100.f);
	ASSERT_TRUE(doc.setTrack(std::unique_ptr<Track>(track)));
	// A copy, so the fixture's own services stay whole. It still points to the same `requests`,
	// which is how an unwanted request would be noticed below.
	PanelServices handed = services;
	handed.brush = &own;
	// An empty `std::function` throws when called, so the panel has to test both of these before
	// it uses them.
	handed.terrain = {};
	handed.sky = {};
	gui::IGUIWindow* other = services.gui->addWindow(core::recti(0, 0, 250, 670), false, L"Other");
	TerrainPanel alone(other, handed);
	// Taken by value before the click, so that a change to the view's brush would show.
	const BrushMode viewsMode = view->getBrush().mode;
	alone.buttonClicked(GuiId::FlattenBrush);
	EXPECT_EQ(own.mode, BrushMode::Flatten);
	EXPECT_EQ(view->getBrush().mode, viewsMode) << "the 3D view's brush is not the one it was handed";
	// with no terrain or sky handed, the view's open track is not the panel's to choose for
	alone.buttonClicked(GuiId::Vary1);
	alone.buttonClicked(GuiId::SkyUp);
	EXPECT_TRUE(requests.getSubscribers().empty());
	doc.close();
}
