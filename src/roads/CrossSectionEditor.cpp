/*
 * Shows a road's 2D outline as draggable spheres in a far corner of the scene, and hands the
 * edited shape back when the session closes. Opening switches to an orthographic camera and builds
 * one sphere per outline point; until closing, the sphere positions are the only copy of the
 * edits. While open, the per-frame constraints mirror and snap those spheres, and rendering joins
 * them with lines. Grid, alignment and symmetry state steers both, and a callback tells the GUI
 * about changes.
 */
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

void paint(scene::IMeshSceneNode* node, video::SColor colour)
{
	video::SMaterial& material = node->getMaterial(0);
	material.AmbientColor = colour;
	material.DiffuseColor = colour;
	// flat and unlit: the outline is a diagram, and the scene's light shines past it
	material.Lighting = false;
	// Unlit geometry shows its vertex colours, not the material's, so the mesh has to be
	// recoloured too.
	node->getSceneManager()->getMeshManipulator()->setVertexColors(node->getMesh(), colour);
}
} // namespace

CrossSectionEditor::CrossSectionEditor(scene::ISceneManager* sceneManager)
	: sceneManager(sceneManager), driver(sceneManager->getVideoDriver())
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

	reallocate();
}

// Keeps the horizontal extent fixed and derives the vertical one from the window: 800 by 600 gives
// 10 by 7.5 units. A window with a zero side would divide by zero, so the previous projection
// stays.
void CrossSectionEditor::reallocate()
{
	const core::dimension2du size = driver->getScreenSize();
	if (size.Width == 0 || size.Height == 0)
		return;
	core::matrix4 projection;
	projection.buildProjectionMatrixOrthoLH(ViewWidth,
		ViewWidth * static_cast<f32>(size.Height) / static_cast<f32>(size.Width),
		editorCamera->getNearValue(), editorCamera->getFarValue());
	editorCamera->setProjectionMatrix(projection, true);
}

void CrossSectionEditor::changed()
{
	if (onChange)
		onChange();
}

void CrossSectionEditor::openFor(Road* edited)
{
	if (!edited)
		return;
	// Switching roads mid-edit drops the unsaved edits of the first one.
	if (open)
		close(false);
	// Symmetry starts off in each session; grid, spacing and alignment carry over from the last
	// one.
	symmetry = false;
	reallocate();
	sceneManager->setActiveCamera(editorCamera);
	road = edited;
	makeNodes(road->getCrossSection());
	originMarker->setVisible(true);
	open = true;
	changed();
}

void CrossSectionEditor::close(bool apply)
{
	if (!open)
		return;
	if (apply && road)
	{
		// The spheres hold the edited outline, so it must be read before they are removed.
		road->setCrossSection(readPoints());
		road->refresh();
	}
	removeNodes();
	road = nullptr;
	open = false;
	originMarker->setVisible(false);
	// Comes last, so that the callback already sees the editor closed and without a road.
	changed();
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
	// At least four points must remain; the test also keeps the unsigned subtraction from
	// wrapping.
	case GuiId::RemoveFourPoints:
		if (nodes.size() >= 8)
			resetPoints(getPointCount() - 4);
		break;
	case GuiId::Symmetry: toggleSymmetry(); break;
	default: break;
	}
}

// Alignment is only ever on together with the grid, so points never snap to lines that aren't
// drawn.
void CrossSectionEditor::cycleGrid()
{
	// grid alone, grid with alignment, nothing
	if (gridOn && !align)
		align = true;
	else if (gridOn)
	{
		gridOn = false;
		align = false;
	}
	else
		gridOn = true;
	changed();
}

// Only the colours change here; followers take their mirrored places at the next move.
void CrossSectionEditor::toggleSymmetry()
{
	symmetry = !symmetry;
	colourNodes();
	changed();
}

// Starts over from the default outline of n points, so any dragging done so far in this session is
// lost.
void CrossSectionEditor::resetPoints(u32 n)
{
	// a road refuses to load an outline longer than this, so it is never made
	if (!open || n < 4 || n > Road::MaxCrossSectionPoints)
		return;
	removeNodes();
	makeNodes(Road::defaultCrossSection(n));
}

// The first and last quarters follow the middle. With 8 points, 0 and 1 follow 3 and 2, while 6
// and 7 follow 5 and 4; points 2 to 5 are free. A source never follows another point, so mirroring
// in place works in any order.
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
	// Mirroring runs before snapping, so a snap in the same call works on the followers' new
	// places.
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
		// Reflects about the line x = CentreX: a source at -3332 (outline x 1) puts its follower
		// at -3334 (outline x -1).
		nodes[i]->setPosition(core::vector3df(2.f * CentreX - p.X, p.Y, p.Z));
	}
}

// Works on the absolute value and restores the sign at the end. With spacing 0.25, 0.376 leaves
// 126 mm, above the half step of 125, and becomes 0.5; 0.375 leaves exactly 125 and becomes 0.25.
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
		// X is snapped in scene coordinates. This matches the outline's grid because CentreX is a
		// whole number and every spacing reached by halving or doubling 0.25 within its limits
		// divides 1.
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
	// The modulo joins the last point to the first, closing the outline.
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
	// The camera looks from positive Z, so this puts the grid just behind the outline.
	constexpr f32 Z = -0.01f;
	// counted in whole steps: adding the spacing up in floats drifts
	const u32 steps = static_cast<u32>(std::ceil(Reach / gridSpacing));
	for (u32 i = 0; i < steps; ++i)
	{
		const f32 d = static_cast<f32>(i) * gridSpacing;
		if (d >= Reach)
			break;
		// Lines on whole units stand out: at spacing 0.25, d = 0.75 gives 75 and the grey, d = 1
		// gives 100 and the blue.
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
