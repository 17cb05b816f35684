/*
 * Builds the brush, ground and sky controls from tables and keeps the shared Brush filled from
 * them. Bars, check boxes and limits reach the brush through readBrush(), while mode, edge and
 * colour are set by buttonClicked(). showActive() goes the other way and marks the buttons that
 * match the brush. The buttons for changing a ground or sky texture do not load anything: they
 * hand a button and a subscriber to the texture requests. The tables and arrays are tied together
 * by index, so their orders must change together.
 */
#include "gui/TerrainPanel.h"


#include "base/GuiIds.h"
#include "base/LocaleFreeNumber.h"
#include "gui/ITextureRequests.h"
#include "gui/PressedFrame.h"
#include "gui/ToolBox.h"
#include "terrain/Sky.h"
#include "terrain/Terrain.h"
#include "terrain/Brush.h"

#include <cmath>
#include <cstdlib>
#include <string>

using namespace irr;

namespace
{
// A caption and the corners of its box, relative to the panel's window.
struct Label
{
	core::recti box;
	const wchar_t* text;
};

// build() picks these rows by index: 0 to 3 belong to the brush, 4 to 10 to the sky. A row put in
// between shifts the ones after it.
const Label Labels[] = {
	{{10, 10, 200, 30}, L"Brush:"},
	{{15, 40, 100, 60}, L"Radius:"},
	{{15, 70, 100, 90}, L"Intensity:"},
	{{15, 100, 100, 120}, L"Edge:"},
	{{10, 430, 200, 450}, L"Skybox:"},
	{{30, 455, 80, 475}, L"Up:"},
	{{95, 455, 145, 475}, L"Down:"},
	{{160, 455, 210, 475}, L"Left:"},
	{{30, 535, 80, 555}, L"Right:"},
	{{95, 535, 145, 555}, L"Front:"},
	{{160, 535, 210, 555}, L"Back:"},
};

struct IconButton
{
	s32 id;
	core::recti box;
	// For the edge and mode buttons this is a name within the icon folder; for ground and sky it
	// is passed to the driver as it stands.
	const char* icon;
	// Null for a button without a tooltip, as the edge buttons are.
	const wchar_t* tooltip;
};

// The order must match EdgeFrameLeft and the Flat, Linear, Round arrays in showActive() and
// buttonClicked().
const IconButton EdgeButtons[] = {
	{GuiId::Edge1, {105, 100, 135, 130}, "edge1.png", nullptr},
	{GuiId::Edge1 + 1, {155, 100, 185, 130}, "edge2.png", nullptr},
	{GuiId::Edge3, {205, 100, 235, 130}, "edge3.png", nullptr},
};

// Row i belongs to ModeOfButton[i], modeButtons[i] and modeFrames[i]. build() also treats rows 4
// and 5 apart, because their icons are scaled.
const IconButton ModeButtons[] = {
	{GuiId::Spade, {30, 255, 80, 305}, "hm.png", L"Spade"},
	{GuiId::SoftBrush, {30, 350, 80, 400}, "sb.png", L"Soft Brush"},
	{GuiId::HardBrush, {95, 350, 145, 400}, "hb.png", L"Hard Brush"},
	{GuiId::BrightnessBrush, {160, 350, 210, 400}, "bb.png", L"Brightness"},
	// beyond raising and painting: in the free row under the limits, smaller
	{GuiId::SmoothBrush, {108, 313, 140, 345}, "smooth.png", L"Smooth"},
	{GuiId::FlattenBrush, {153, 313, 185, 345}, "flatten.png", L"Flatten"},
};

// the new terrain's ground textures, by bare name from the texture folder
const IconButton GroundButtons[4] = {
	{GuiId::Ground1, {10, 150, 60, 200}, "dirt.jpg", L"Ground type 1"},
	{GuiId::Ground1 + 1, {70, 150, 120, 200}, "grass2.jpg", L"Ground type 2"},
	{GuiId::Ground1 + 2, {130, 150, 180, 200}, "rock_brown.jpg", L"Ground type 3"},
	{GuiId::Ground4, {190, 150, 240, 200}, "sand2.jpg", L"Ground type 4"},
};

// a new track's sky, until the open track's is shown
const IconButton SkyButtons[6] = {
	{GuiId::SkyUp, {30, 475, 80, 525}, Sky::DefaultFaces[0], L"Up"},
	{GuiId::SkyUp + 1, {95, 475, 145, 525}, Sky::DefaultFaces[1], L"Down"},
	{GuiId::SkyUp + 2, {160, 475, 210, 525}, Sky::DefaultFaces[2], L"Left"},
	{GuiId::SkyUp + 3, {30, 555, 80, 605}, Sky::DefaultFaces[3], L"Right"},
	{GuiId::SkyUp + 4, {95, 555, 145, 605}, Sky::DefaultFaces[4], L"Front"},
	{GuiId::SkyBack, {160, 555, 210, 605}, Sky::DefaultFaces[5], L"Back"},
};

//! The ground colour each ground-type button paints with, as the splat map's ARGB.
const u32 GroundColours[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};

//! The brush mode of each of ModeButtons.
const BrushMode ModeOfButton[6] = {BrushMode::Height, BrushMode::SoftPaint, BrushMode::HardPaint,
	BrushMode::Brightness, BrushMode::Smooth, BrushMode::Flatten};

//! Where the edge frame stands around each edge button.
const s32 EdgeFrameLeft[3] = {100, 150, 200};
// The frame is 40 pixels wide and high around a button of 30, so it starts 5 pixels above and to
// the left: button (105, 100), frame (100, 95).
const s32 EdgeFrameTop = 95;
} // namespace

// The brush is dereferenced here, so services.brush must not be null. The controls have to be
// built before readBrush() can read them.
TerrainPanel::TerrainPanel(gui::IGUIWindow* window, const PanelServices& services)
	: window(window), brush(*services.brush), services(services)
{
	// below the tab buttons
	ToolBox::place(window, core::position2di(0, ToolBox::TabHeight));
	build();
	brush.mode = BrushMode::Height;
	// These starting values agree with what build() draws: the edge frame starts around the third
	// edge button, which is Round.
	brush.edge = BrushEdge::Round;
	brush.maxOn = false;
	brush.minOn = false;
	// The fourth ground type is the colour painted with until another is clicked.
	brush.color = GroundColours[3];
	readBrush();
}

void TerrainPanel::build()
{
	gui::IGUIEnvironment* env = services.gui;
	video::IVideoDriver* driver = env->getVideoDriver();
	auto label = [&](const Label& l) { env->addStaticText(l.text, l.box, false, false, window, GuiId::NoId, false); };
	// Icons are drawn with transparency at their own size, while ground and sky textures are
	// opaque and scaled to fill the button; the one flag chooses between the two.
	auto iconButton = [&](const IconButton& b, const io::path& file, bool alpha) {
		gui::IGUIButton* button = env->addButton(b.box, window, b.id, nullptr, b.tooltip);
		button->setImage(driver->getTexture(file));
		button->setUseAlphaChannel(alpha);
		button->setScaleImage(!alpha);
		return button;
	};
	// The minimum of 1 keeps radius and intensity above zero. The range is set before the
	// position, which is clamped to it.
	auto scrollBar = [&](s32 id, const core::recti& box, s32 pos) {
		gui::IGUIScrollBar* bar = env->addScrollBar(true, box, window, id);
		bar->setMin(1);
		bar->setMax(100);
		bar->setSmallStep(1);
		bar->setLargeStep(10);
		bar->setPos(pos);
		return bar;
	};

	for (u32 i = 0; i < 2; ++i)
		label(Labels[i]);
	radiusBar = scrollBar(GuiId::RadiusBar, core::recti(100, 45, 240, 55), 60);
	label(Labels[2]);
	intensityBar = scrollBar(GuiId::IntensityBar, core::recti(100, 75, 240, 85), 20);
	for (u32 i = 0; i < 3; ++i)
		edgeButtons[i] = iconButton(EdgeButtons[i], services.iconDir + EdgeButtons[i].icon, true);
	label(Labels[3]);
	edgeFrame = env->addImage(core::recti(200, 95, 240, 135), window, GuiId::NoId);
	edgeFrame->setImage(driver->getTexture(services.iconDir + "frame.png"));
	edgeFrame->setUseAlphaChannel(true);
	edgeFrame->setScaleImage(true);
	for (u32 i = 0; i < 4; ++i)
		groundButtons[i] = iconButton(GroundButtons[i], GroundButtons[i].icon, false);
	for (s32 i = 0; i < 4; ++i)
	{
		// The columns match those of the ground buttons above: i = 2 starts at 130, under the
		// third texture.
		const s32 left = 10 + 60 * i;
		env->addButton(core::recti(left, 205, left + 50, 220), window, GuiId::Vary1 + i, L"Vary", L"Change Texture");
	}
	modeButtons[0] = iconButton(ModeButtons[0], services.iconDir + ModeButtons[0].icon, true);
	maxCheck = env->addCheckBox(false, core::recti(105, 250, 175, 280), window, GuiId::MaxCheck, L"Max:");
	maxBox = env->addEditBox(L"3", core::recti(170, 255, 210, 275), true, window, GuiId::MaxBox);
	minCheck = env->addCheckBox(false, core::recti(105, 280, 175, 310), window, GuiId::MinCheck, L"Min:");
	minBox = env->addEditBox(L"-3", core::recti(170, 285, 210, 305), true, window, GuiId::MinBox);
	for (u32 i = 1; i < 4; ++i)
		modeButtons[i] = iconButton(ModeButtons[i], services.iconDir + ModeButtons[i].icon, true);
	for (u32 i = 4; i < 6; ++i)
	{
		modeButtons[i] = iconButton(ModeButtons[i], services.iconDir + ModeButtons[i].icon, true);
		// These two boxes are 32 pixels wide and high instead of 50, so their icons are scaled as
		// well as blended.
		modeButtons[i]->setScaleImage(true);
	}
	for (u32 i = 4; i < 11; ++i)
		label(Labels[i]);
	for (u32 i = 0; i < 6; ++i)
		skyButtons[i] = iconButton(SkyButtons[i], SkyButtons[i].icon, false);
	// The frames are children of the buttons, so they can be attached only after the buttons
	// exist.
	video::ITexture* frame = driver->getTexture(services.iconDir + "frame.png");
	for (u32 i = 0; i < 6; ++i)
		modeFrames[i] = PressedFrame::attach(env, modeButtons[i], frame);
	for (u32 i = 0; i < 4; ++i)
		groundFrames[i] = PressedFrame::attach(env, groundButtons[i], frame);
	// A push button stays down after a click but also toggles with each one, so clicking the
	// chosen edge again would raise it; showActive() sets it back from the brush.
	for (gui::IGUIButton* edge : edgeButtons)
		edge->setIsPushButton(true);
}

// The mode frames disappear while the brush is not in use; the ground and edge marks show the
// brush's choice regardless.
void TerrainPanel::showActive(bool brushInUse)
{
	for (u32 i = 0; i < 6; ++i)
		modeFrames[i]->show(brushInUse && brush.mode == ModeOfButton[i]);
	for (u32 i = 0; i < 4; ++i)
		groundFrames[i]->show(brush.color == GroundColours[i]);
	// the edge frame stands around the chosen edge already
	const BrushEdge edges[3] = {BrushEdge::Flat, BrushEdge::Linear, BrushEdge::Round};
	for (s32 i = 0; i < 3; ++i)
		if (edgeButtons[i]->isPressed() != (brush.edge == edges[i]))
			edgeButtons[i]->setPressed(brush.edge == edges[i]);
}

f32 TerrainPanel::parseLimit(const wchar_t* text)
{
	// The leading number, read as the C library reads one. Characters beyond
	// ASCII end the number: narrowing them would turn some into digits.
	std::string ascii;
	// A null text ends the loop at once, like an empty one.
	for (const wchar_t* c = text; c && *c; ++c)
	{
		// wchar_t is signed on some platforms, hence the lower bound. A "12" followed by a
		// full-width digit 3 is read as 12.
		if (*c <= 0 || *c > 0x7F)
			break;
		ascii += static_cast<char>(*c);
	}
	const double value = LocaleFreeNumber::parse(ascii.c_str());
	// "nan" is no number either
	return std::isnan(value) ? 0.f : static_cast<f32>(value);
}

// A side of 350 gives a largest radius of 43.75, unless SmallestLargestRadius is greater; with the
// bar at 60 the brush then has a radius of 26.25.
void TerrainPanel::setTerrainSize(f32 side)
{
	// a hill on a large terrain wants a brush as large; the bar keeps its place, so
	// a small terrain keeps the brush it always had
	largestRadius = core::max_(SmallestLargestRadius, side / 8.f);
	// The bar has not moved, so the brush's radius must be worked out again here for the new
	// scale.
	readBrush();
}

// Mode, edge and colour are left alone, since they have no bar or box to be read from. The limits
// are parsed even while their check boxes are off.
void TerrainPanel::readBrush()
{
	brush.radius = static_cast<f32>(radiusBar->getPos()) / 100.f * largestRadius;
	// Dividing by 200 halves the range: the starting position 20 gives 0.1 and the full bar gives
	// 0.5.
	brush.intensity = static_cast<f32>(intensityBar->getPos()) / 200.f;
	brush.maxOn = maxCheck->isChecked();
	brush.minOn = minCheck->isChecked();
	brush.max = parseLimit(maxBox->getText());
	brush.min = parseLimit(minBox->getText());
}

// The range tests and the subtractions need the IDs within each group to be consecutive. IDs
// outside the listed ones change nothing.
void TerrainPanel::buttonClicked(s32 id)
{
	if (id >= GuiId::Edge1 && id <= GuiId::Edge3)
	{
		const s32 k = id - GuiId::Edge1;
		const BrushEdge edges[3] = {BrushEdge::Flat, BrushEdge::Linear, BrushEdge::Round};
		brush.edge = edges[k];
		// Only the edge frame moves here; the mode and ground frames wait for the next
		// showActive().
		ToolBox::place(edgeFrame, core::position2di(EdgeFrameLeft[k], EdgeFrameTop));
	}
	else if (id >= GuiId::Ground1 && id <= GuiId::Ground4)
		brush.color = GroundColours[id - GuiId::Ground1];
	else if (id == GuiId::Spade)
		brush.mode = BrushMode::Height;
	else if (id == GuiId::SoftBrush)
		brush.mode = BrushMode::SoftPaint;
	else if (id == GuiId::HardBrush)
		brush.mode = BrushMode::HardPaint;
	else if (id == GuiId::BrightnessBrush)
		brush.mode = BrushMode::Brightness;
	else if (id == GuiId::SmoothBrush)
		brush.mode = BrushMode::Smooth;
	else if (id == GuiId::FlattenBrush)
		brush.mode = BrushMode::Flatten;
	else if (id >= GuiId::Vary1 && id <= GuiId::Vary4)
		changeGroundTexture(id - GuiId::Vary1 + 1);
	else if (id >= GuiId::SkyUp && id <= GuiId::SkyBack)
		changeSkyFace(id - GuiId::SkyUp + 1);
}

// `k` is the ground type from 1 to 4. Type 3 uses groundButtons[2] and texture slot 4.
void TerrainPanel::changeGroundTexture(s32 k)
{
	// Calling an empty std::function throws, so it is tested before the call; the result may still
	// be null with no track open.
	Terrain* terrain = services.terrain ? services.terrain() : nullptr;
	// Both checks come before the first request, so that no button is handed over without its
	// subscriber.
	if (!terrain || !services.textures)
		return;
	services.textures->addButton(groundButtons[k - 1]);
	// layers 2 to 5 hold ground types 1 to 4
	terrain->setTextureSlot(k + 1);
	services.textures->addSubscriber(terrain);
}

// `f` is the face from 1 to 6, in the order of SkyButtons. The slot is chosen before the sky is
// handed over, so it already names the face when the sky becomes a subscriber.
void TerrainPanel::changeSkyFace(s32 f)
{
	Sky* sky = services.sky ? services.sky() : nullptr;
	if (!sky || !services.textures)
		return;
	services.textures->addButton(skyButtons[f - 1]);
	sky->setSlot(f);
	services.textures->addSubscriber(sky);
}

void TerrainPanel::setGroundTextures(const video::SMaterial& material)
{
	// the selector gave the pressed look the chosen texture too: an undone choice leaves both
	for (u32 i = 0; i < 4; ++i)
	{
		// The offset of 2 is the same layer numbering as in changeGroundTexture(): button 0 shows
		// layer 2, button 3 layer 5.
		groundButtons[i]->setImage(material.getTexture(i + 2));
		groundButtons[i]->setPressedImage(material.getTexture(i + 2));
	}
}

// Without a sky the buttons keep the pictures they had.
void TerrainPanel::showSky(const Sky* sky)
{
	if (!sky)
		return;
	for (s32 i = 0; i < 6; ++i)
	{
		// The sky counts its faces from 1, the buttons from 0.
		skyButtons[i]->setImage(sky->getTexture(i + 1));
		skyButtons[i]->setPressedImage(sky->getTexture(i + 1));
	}
}

// The width plays no part, and the controls keep their fixed places whatever the height.
void TerrainPanel::reallocate(u32, u32 height)
{
	window->setMinSize(ToolBox::panelSize(height));
}
