#include "roads/CrossSectionEditor.h"

#include "base/GuiIds.h"
#include "base/SceneIds.h"
#include "roads/Road.h"

#include <cmath>

using namespace irr;

namespace
{
//! the camera looks at the outline from a little in front of it; its centre sits
//! one unit beside the origin so that the outline stays clear of the tool box
const core::vector3df CameraPosition(-3334.f, 0.f, 5.f);
const core::vector3df CameraTarget(-3334.f, 0.f, 0.f);
//! units of the outline across the window
constexpr f32 ViewWidth = 10.f;
constexpr f32 PointRadius = 0.05f;
constexpr f32 OriginRadius = 0.02f;
constexpr s32 SpherePolygons = 16;
constexpr s32 ButtonSide = 50;
//! the row of buttons ends this far above the window's bottom edge
constexpr s32 BottomMargin = 50;
//! below this width the eight buttons no longer fit in one row
constexpr u32 OneRowWidth = 700;
//! the tool box's column along the right edge of the window
constexpr s32 ToolBoxWidth = 250;
//! the narrowest 3D view that still takes two rows of four buttons of useful size
constexpr s32 NarrowestView = 180;

struct ButtonSpec
{
	s32 id;
	const char* icon;
	const wchar_t* tooltip;
};

const ButtonSpec Buttons[CrossSectionEditor::ButtonCount] = {
	{GuiId::GridCycle, "grid-on_align-off.png", L"Grid on alignment on"},
	{GuiId::GridDenser, "grid-plus.png", L"Increase grid density"},
	{GuiId::GridSparser, "grid-minus.png", L"Decrease grid density"},
	{GuiId::AddFourPoints, "points-plus.png", L"Add 4 points"},
	{GuiId::RemoveFourPoints, "points-minus.png", L"Remove 4 points"},
	{GuiId::Symmetry, "symm_off.png", L"Click to turn on symmetry"},
	{GuiId::CrossSectionSave, "qsave.png", L"Save and Leave"},
	{GuiId::CrossSectionCancel, "qcancel.png", L"Leave without save"},
};

void paint(scene::IMeshSceneNode* node, video::SColor colour)
{
	video::SMaterial& material = node->getMaterial(0);
	material.AmbientColor = colour;
	material.DiffuseColor = colour;
	// flat and unlit: the outline is a diagram, and the scene's light shines past it
	material.Lighting = false;
	node->getSceneManager()->getMeshManipulator()->setVertexColors(node->getMesh(), colour);
}
} // namespace

CrossSectionEditor* CrossSectionEditor::getCrossSectionEditor(scene::ISceneManager* sceneManager,
	gui::IGUIEnvironment* gui, const io::path& iconDir)
{
	static CrossSectionEditor* instance = nullptr;
	if (!instance && sceneManager && gui)
		instance = new CrossSectionEditor(sceneManager, gui, iconDir);
	return instance;
}

CrossSectionEditor::CrossSectionEditor(scene::ISceneManager* sceneManager, gui::IGUIEnvironment* gui,
	const io::path& iconDir)
	: sceneManager(sceneManager), driver(sceneManager->getVideoDriver()), gui(gui), iconDir(iconDir)
{
	scene::ICameraSceneNode* active = sceneManager->getActiveCamera();
	// not pickable: a camera's box is its whole view
	editorCamera = sceneManager->addCameraSceneNode(nullptr, CameraPosition, CameraTarget,
		SceneId::Unpicked, false);
	sceneManager->setActiveCamera(active);

	originMarker = sceneManager->addSphereSceneNode(OriginRadius, SpherePolygons, nullptr,
		SceneId::Unpicked, core::vector3df(CentreX, 0.f, 0.f));
	paint(originMarker, video::SColor(0xFF00FF00));
	originMarker->setVisible(false);

	makeButtons();
	reallocate();
}

void CrossSectionEditor::makeButtons()
{
	for (u32 k = 0; k < ButtonCount; ++k)
	{
		buttons[k] = gui->addButton(core::recti(0, 0, ButtonSide, ButtonSide), nullptr, Buttons[k].id);
		buttons[k]->setUseAlphaChannel(true);
		setIcon(k, Buttons[k].icon, Buttons[k].tooltip);
		buttons[k]->setVisible(false);
	}
}

void CrossSectionEditor::setIcon(u32 k, const char* icon, const wchar_t* tooltip)
{
	// a missing icon leaves the button bare but still usable
	buttons[k]->setImage(driver->getTexture(iconDir + icon));
	icons[k] = icon;
	buttons[k]->setToolTipText(tooltip);
}

core::recti CrossSectionEditor::buttonRect(u32 k, u32 width, u32 height)
{
	const s32 W = static_cast<s32>(width);
	const s32 H = static_cast<s32>(height);
	if (width >= OneRowWidth)
	{
		const f32 g = static_cast<f32>(W - 700) / 9.f;
		const s32 left = static_cast<s32>(g + 25.f + static_cast<f32>(k) * (g + 50.f));
		return core::recti(left, H - 100, left + ButtonSide, H - 100 + ButtonSide);
	}
	// two rows of four in the 3D view left of the tool box while they fit there,
	// otherwise across the whole window, smaller when even that is too narrow
	const s32 area = W - ToolBoxWidth >= NarrowestView ? W - ToolBoxWidth : W;
	const s32 side = core::max_(1, core::min_(ButtonSide, area / 5));
	const s32 gap = core::max_(0, (area - 4 * side) / 5);
	const s32 column = static_cast<s32>(k % 4);
	const s32 row = static_cast<s32>(k / 4);
	const s32 left = gap + column * (side + gap);
	const s32 lowerTop = H - BottomMargin - side;
	const s32 top = core::max_(0, lowerTop - (1 - row) * (side + 10));
	return core::recti(left, top, left + side, top + side);
}

void CrossSectionEditor::reallocate()
{
	const core::dimension2du size = driver->getScreenSize();
	for (u32 k = 0; k < ButtonCount; ++k)
		buttons[k]->setRelativePosition(buttonRect(k, size.Width, size.Height));
	if (size.Width == 0 || size.Height == 0)
		return;
	core::matrix4 projection;
	projection.buildProjectionMatrixOrthoLH(ViewWidth,
		ViewWidth * static_cast<f32>(size.Height) / static_cast<f32>(size.Width),
		editorCamera->getNearValue(), editorCamera->getFarValue());
	editorCamera->setProjectionMatrix(projection, true);
}

bool CrossSectionEditor::hasButtonAt(s32 x, s32 y) const
{
	if (!open)
		return false;
	for (const gui::IGUIButton* button : buttons)
		if (button->isVisible() && button->getAbsolutePosition().isPointInside(core::position2di(x, y)))
			return true;
	return false;
}

void CrossSectionEditor::showControls(bool on)
{
	originMarker->setVisible(on);
	for (gui::IGUIButton* button : buttons)
	{
		button->setVisible(on);
		// over the tool box too, where a narrow window puts some of them
		if (on)
			gui->getRootGUIElement()->bringToFront(button);
	}
}

void CrossSectionEditor::openFor(Road* edited)
{
	if (!edited)
		return;
	if (open)
		close(false);
	symmetry = false;
	setIcon(5, "symm_off.png", L"Click to turn on symmetry");
	reallocate();
	sceneManager->setActiveCamera(editorCamera);
	road = edited;
	makeNodes(road->getCrossSection());
	showControls(true);
	open = true;
}

void CrossSectionEditor::close(bool apply)
{
	if (!open)
		return;
	if (apply && road)
	{
		road->setCrossSection(readPoints());
		road->refresh();
	}
	removeNodes();
	road = nullptr;
	open = false;
	showControls(false);
}

core::array<core::vector2df> CrossSectionEditor::readPoints() const
{
	core::array<core::vector2df> points;
	points.reallocate(getPointCount());
	for (const scene::IMeshSceneNode* node : nodes)
		points.push_back(core::vector2df(node->getPosition().X - CentreX, node->getPosition().Y));
	return points;
}

void CrossSectionEditor::makeNodes(const core::array<core::vector2df>& points)
{
	nodes.reserve(nodes.size() + points.size());
	for (u32 i = 0; i < points.size(); ++i)
	{
		scene::IMeshSceneNode* node = sceneManager->addSphereSceneNode(PointRadius, SpherePolygons,
			nullptr, SceneId::CrossSectionPoint, core::vector3df(points[i].X + CentreX, points[i].Y, 0.f));
		nodes.push_back(node);
	}
	colourNodes();
}

void CrossSectionEditor::removeNodes()
{
	for (scene::IMeshSceneNode* node : nodes)
		node->remove();
	nodes.clear();
}

video::SColor CrossSectionEditor::pointColour(bool mirrored)
{
	return video::SColor(mirrored ? 0xFF0000FF : 0xFFFF0000);
}

void CrossSectionEditor::colourNodes()
{
	for (u32 i = 0; i < getPointCount(); ++i)
		paint(nodes[i], pointColour(symmetry && mirrorSource(i, getPointCount()) >= 0));
}

void CrossSectionEditor::buttonClicked(s32 id)
{
	switch (id)
	{
	case GuiId::GridCycle: cycleGrid(); break;
	case GuiId::GridDenser: gridSpacing = core::max_(gridSpacing / 2.f, MinGridSpacing); break;
	case GuiId::GridSparser: gridSpacing = core::min_(gridSpacing * 2.f, MaxGridSpacing); break;
	case GuiId::AddFourPoints: resetPoints(getPointCount() + 4); break;
	case GuiId::RemoveFourPoints:
		if (nodes.size() >= 8)
			resetPoints(getPointCount() - 4);
		break;
	case GuiId::Symmetry: toggleSymmetry(); break;
	default: break;
	}
}

void CrossSectionEditor::cycleGrid()
{
	// the icon shows the state; the tooltip names the one the next click gives
	if (gridOn && !align)
	{
		align = true;
		setIcon(0, "grid-on_align-on.png", L"Grid off alignment off");
	}
	else if (gridOn)
	{
		gridOn = false;
		align = false;
		setIcon(0, "grid-off_align-off.png", L"Grid on alignment off");
	}
	else
	{
		gridOn = true;
		setIcon(0, "grid-on_align-off.png", L"Grid on alignment on");
	}
}

void CrossSectionEditor::toggleSymmetry()
{
	symmetry = !symmetry;
	if (symmetry)
		setIcon(5, "symm_on.png", L"Click to turn off symmetry");
	else
		setIcon(5, "symm_off.png", L"Click to turn on symmetry");
	colourNodes();
}

void CrossSectionEditor::resetPoints(u32 n)
{
	// a road refuses to load an outline longer than this, so it is never made
	if (!open || n < 4 || n > Road::MaxCrossSectionPoints)
		return;
	removeNodes();
	makeNodes(Road::defaultCrossSection(n));
}

s32 CrossSectionEditor::mirrorSource(u32 index, u32 count)
{
	if (count < 4)
		return -1;
	const u32 q = count / 4;
	const u32 half = count / 2;
	if (index < q)
		return static_cast<s32>(half - 1 - index);
	if (index >= count - q)
		return static_cast<s32>(half + (count - 1 - index));
	return -1;
}

void CrossSectionEditor::applyConstraints(u32 elapsedMs, bool moved)
{
	if (!open)
		return;
	if (symmetry && moved)
		mirror();
	if (!align)
		return;
	alignTimer -= static_cast<f32>(elapsedMs);
	if (alignTimer < 0.f)
	{
		alignTimer = AlignInterval;
		snapAll();
	}
}

void CrossSectionEditor::mirror()
{
	for (u32 i = 0; i < getPointCount(); ++i)
	{
		const s32 source = mirrorSource(i, getPointCount());
		if (source < 0)
			continue;
		const core::vector3df p = nodes[static_cast<u32>(source)]->getPosition();
		nodes[i]->setPosition(core::vector3df(2.f * CentreX - p.X, p.Y, p.Z));
	}
}

f32 CrossSectionEditor::snap(f32 v, f32 spacing)
{
	if (v == 0.f || !(spacing > 0.f))
		return v;
	const f64 a = std::fabs(static_cast<f64>(v));
	const f64 s = spacing;
	const f64 rest = std::fmod(a, s);
	// the rest is judged to the millimetre; the small allowance keeps a value such
	// as 0.37, stored a hair below itself, at 370 and not 369
	const f64 millimetres = std::floor(rest * 1000.0 + 1e-3);
	f64 magnitude = a - rest;
	if (millimetres > s * 500.0)
		magnitude += s;
	return static_cast<f32>(v < 0.f ? -magnitude : magnitude);
}

void CrossSectionEditor::snapAll()
{
	for (scene::IMeshSceneNode* node : nodes)
	{
		const core::vector3df p = node->getPosition();
		node->setPosition(core::vector3df(snap(p.X, gridSpacing), snap(p.Y, gridSpacing), p.Z));
	}
}

void CrossSectionEditor::render()
{
	if (!open)
		return;
	video::SMaterial material;
	material.Lighting = false;
	driver->setMaterial(material);
	driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
	const video::SColor red(0xFFFF0000);
	for (u32 i = 0; i < getPointCount(); ++i)
		driver->draw3DLine(nodes[i]->getPosition(), nodes[(i + 1) % getPointCount()]->getPosition(), red);
	if (gridOn)
		drawGrid();
}

void CrossSectionEditor::drawGrid()
{
	const video::SColor whole(0xFF0087A0);
	const video::SColor between(0xFF646464);
	constexpr f32 Reach = 4.f;
	constexpr f32 Z = -0.01f;
	// counted in whole steps: adding the spacing up in floats drifts
	const u32 steps = static_cast<u32>(std::ceil(Reach / gridSpacing));
	for (u32 i = 0; i < steps; ++i)
	{
		const f32 d = static_cast<f32>(i) * gridSpacing;
		if (d >= Reach)
			break;
		const video::SColor colour = static_cast<s32>(d * 100.f) % 100 == 0 ? whole : between;
		for (const f32 sign : {1.f, -1.f})
		{
			driver->draw3DLine(core::vector3df(CentreX - Reach, sign * d, Z),
				core::vector3df(CentreX + Reach, sign * d, Z), colour);
			driver->draw3DLine(core::vector3df(CentreX + sign * d, -Reach, Z),
				core::vector3df(CentreX + sign * d, Reach, Z), colour);
		}
	}
}
