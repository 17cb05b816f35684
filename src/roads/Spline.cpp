/*
 * Keeps a list of control points in step with the marker nodes that show them, and derives from it
 * the parameters and velocities a curve is evaluated with. Edits change the list and mostly finish
 * with updateParameters; dragged markers come back through updateFromMarkers. The point count is
 * kept apart from the list: newControlPoint raises it before the caller lists the point, and code
 * that relists a removed record must raise it itself. Saving stores marker transforms, and loading
 * rebuilds the points from them.
 */
#include "roads/Spline.h"

#include "base/FiniteVector.h"
#include "base/RecordReader.h"
#include "base/RecordWriter.h"
#include "base/SceneIds.h"
#include "roads/MarkerNode.h"

#include <cmath>

using namespace irr;

namespace
{
const core::vector3df Up(0.f, 1.f, 0.f);
//! the smallest radius on screen, in pixels: a point stays a target at any zoom, and
//! its normal and width markers stay smaller than it, so that seen from above, where
//! the normal marker stands on the point, the ring around it still picks the point
const f32 PointPixels = 6.f;
const f32 HandlePixels = 2.5f;
} // namespace

Spline::Spline(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id, SplineKind kind)
	: scene::ISceneNode(parent, manager, id), box(-1.f, -1.f, -1.f, 1.f, 1.f, 1.f), kind(kind)
{
	setAutomaticCulling(scene::EAC_OFF);
}

void Spline::OnRegisterSceneNode()
{
	if (IsVisible)
		SceneManager->registerNodeForRendering(this);
	ISceneNode::OnRegisterSceneNode();
}

void Spline::render()
{
	// A curve needs one segment: with fewer points findSegment's size minus 2 would wrap around.
	if (cpCount < 2)
		return;
	video::IVideoDriver* driver = SceneManager->getVideoDriver();
	video::SMaterial material;
	material.Lighting = false;
	driver->setMaterial(material);
	driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
	const video::SColor red(0xFFFF0000);
	// Chords are 0.005 apart in t, about 200 for the whole curve however many points it has.
	for (f32 t = 0.005f; t <= 1.f; t += 0.005f)
		driver->draw3DLine(getPoint(t - 0.005f), getPoint(t), red);
}

MarkerNode* Spline::makeMarker(scene::ISceneNode* parent, f32 radius, s32 id,
	const core::vector3df& pos, video::SColor colour, f32 minPixels)
{
	MarkerNode* marker = new MarkerNode(parent, SceneManager, id, pos, radius, colour, minPixels);
	marker->drop(); // its parent holds it
	return marker;
}

ControlPoint Spline::newControlPoint(const core::vector3df& pos, const core::vector3df& normal)
{
	// Raised before the ID is taken, so the first point's markers get base + 3, + 4 and + 5.
	++cpCount;
	// three markers a point, numbered from the markers' base
	const s32 id = 3 * static_cast<s32>(cpCount) + SceneId::MarkerBase;
	ControlPoint point;
	point.pos = pos;
	point.normal = normal;
	point.node = makeMarker(this, 0.2f, id, pos, video::SColor(0xFFFF0000), PointPixels);
	point.node->setBoxed(true);
	// The normal and width markers are children of the position marker, so they follow it when it
	// moves and their positions are offsets from it.
	point.normalNode = makeMarker(point.node, 0.1f, id + 1, normal, video::SColor(0xFF00FF00), HandlePixels);
	point.widthNode = makeMarker(point.node, 0.1f, id + 2, core::vector3df(1.f, 0.f, 0.f),
		video::SColor(0xFF0000FF), HandlePixels);
	return point;
}

s32 Spline::addControlPoint(const core::vector3df& pos, const core::vector3df& normal)
{
	controlPoints.push_back(newControlPoint(pos, normal));
	updateParameters();
	return static_cast<s32>(cpCount) - 1;
}

u32 Spline::insertIndexFor(const core::vector3df& pos) const
{
	if (controlPoints.empty())
		return 0;
	f32 best = 999999.f;
	u32 k = 0;
	for (u32 i = 0; i < controlPoints.size(); ++i)
	{
		const f32 d = pos.getDistanceFrom(controlPoints[i].pos);
		if (d < best)
		{
			best = d;
			k = i;
		}
	}
	// An inner nearest point puts the new one on the side of its closer neighbour. With points at
	// x = 0, 10, 20, a place at 8 is nearer to 0 than to 20 and gets index 1; a place at 12 gets
	// index 2. A lone point has no neighbour to measure, so the new one follows it.
	const u32 last = controlPoints.size() - 1;
	auto dist = [&](u32 i) { return pos.getDistanceFrom(controlPoints[i].pos); };
	bool before;
	if (k == 0)
		before = last > 0 && dist(1) > dist(0);
	else if (k == last)
		before = dist(k) > dist(k - 1);
	else
		before = dist(k + 1) > dist(k - 1);
	return before ? k : k + 1;
}

s32 Spline::insertControlPoint(const core::vector3df& pos)
{
	const bool first = controlPoints.empty();
	const u32 index = insertIndexFor(pos);
	controlPoints.insert(newControlPoint(pos, Up), index);
	if (!first)
		updateParameters();
	return static_cast<s32>(index);
}

s32 Spline::moveControlPoint(s32 index, const core::vector3df& pos)
{
	if (index < 0 || static_cast<u32>(index) >= controlPoints.size())
		return index;
	// The record leaves the list before the search, or the point would be found as its own nearest
	// neighbour. The count stays as it is, because the record goes straight back in.
	ControlPoint point = controlPoints[index];
	controlPoints.erase(static_cast<u32>(index));
	point.pos = pos;
	point.node->setPosition(pos - getPosition());
	const u32 to = insertIndexFor(pos);
	controlPoints.insert(point, to);
	updateParameters();
	return static_cast<s32>(to);
}

void Spline::showMarkers(const ControlPoint& point, bool visible)
{
	point.node->setVisible(visible);
	point.normalNode->setVisible(visible);
	point.widthNode->setVisible(visible);
}

void Spline::appendControlPoint(const ControlPoint& point)
{
	if (!point.node)
		return;
	showMarkers(point, true);
	controlPoints.push_back(point);
	++cpCount;
}

void Spline::insertControlPointAt(const ControlPoint& point, s32 index)
{
	// A record without a marker is ignored and must not be counted.
	if (!point.node)
		return;
	showMarkers(point, true);
	// Undoing the removal of the last of four points asks for index 3 in a list of three, which
	// appends.
	if (index < 0 || static_cast<u32>(index) >= controlPoints.size())
		controlPoints.push_back(point);
	else
		controlPoints.insert(point, static_cast<u32>(index));
	++cpCount;
}

ControlPoint Spline::removeControlPoint(s32 index)
{
	if (index < 0 || static_cast<u32>(index) >= controlPoints.size())
		return ControlPoint();
	// Copied before the erase, since the caller needs the marker pointers to put the point back.
	const ControlPoint point = controlPoints[index];
	showMarkers(point, false);
	controlPoints.erase(static_cast<u32>(index));
	--cpCount;
	updateParameters();
	return point;
}

scene::ISceneNode* Spline::getNode(u32 index) const
{
	return index < cpCount && index < controlPoints.size() ? controlPoints[index].node : nullptr;
}

s32 Spline::getControlPointIndex(s32 id) const
{
	// Only position markers are compared, so the ID of a normal or width marker gives -1.
	for (u32 i = 0; i < controlPoints.size(); ++i)
		if (controlPoints[i].node->getID() == id)
			return static_cast<s32>(i);
	return -1;
}

void Spline::updateFromMarkers()
{
	for (u32 i = 0; i < controlPoints.size(); ++i)
	{
		ControlPoint& point = controlPoints[i];
		point.pos = getPosition() + point.node->getPosition();
		point.normal = point.normalNode->getPosition();
		// A normal marker dragged onto its point has no direction; the normal then stays zero.
		if (point.normal.getLength() != 0.f)
			point.normal.normalize();
		point.width = point.widthNode->getPosition().X;
		// the width marker can only move along its own x axis
		point.widthNode->setPosition(core::vector3df(point.width, 0.f, 0.f));
	}
	updateParameters();
}

void Spline::updateParameters()
{
	// A single point would make n - 1 zero and the spacing below a division by zero.
	if (cpCount < 2 || controlPoints.size() < 2)
		return;
	const u32 n = controlPoints.size();
	controlPoints[0].vel = core::vector3df();
	// Parameters are spread evenly by index, not by distance: five points get 0, 0.25, 0.5, 0.75
	// and 1. They must be set before the velocities, whose quotients divide by their differences.
	for (u32 i = 0; i < n; ++i)
		controlPoints[i].t = static_cast<f32>(i) / static_cast<f32>(n - 1);
	// The end points keep zero velocity. For three points at x = 0, 2, 6 the quotients are 2 / 0.5
	// = 4 and 4 / 0.5 = 8, so the middle one gets 0.75 * 12 = 9.
	for (u32 i = 1; i + 1 < n; ++i)
		controlPoints[i].vel = tangent<core::vector3df>(i, [](const ControlPoint& p) { return p.pos; });
	controlPoints[n - 1].vel = core::vector3df();
}

u32 Spline::findSegment(f32 t, f32* s) const
{
	// the first i with t <= t[i+1], at most n-2; the parameters rise with i, so a
	// binary search finds what stepping along from 0 would
	u32 lo = 0, hi = controlPoints.size() - 2;
	while (lo < hi)
	{
		const u32 mid = (lo + hi) / 2;
		if (t > controlPoints[mid + 1].t)
			lo = mid + 1;
		else
			hi = mid;
	}
	const u32 i = lo;
	*s = t - controlPoints[i].t;
	return i;
}

SplineRecord Spline::record() const
{
	SplineRecord stored;
	stored.type = splineToken(kind);
	stored.count = controlPoints.size();
	stored.points.resize(controlPoints.size());
	for (u32 i = 0; i < controlPoints.size(); ++i)
	{
		const ControlPoint& point = controlPoints[i];
		// load fills the markers in this same order, position, normal, width; changing one side
		// alone would mix them up.
		const scene::ISceneNode* markers[3] = {point.node, point.normalNode, point.widthNode};
		for (u32 m = 0; m < 3; ++m)
		{
			stored.points[i].markers[m][0] = markers[m]->getPosition();
			stored.points[i].markers[m][1] = markers[m]->getRotation();
			stored.points[i].markers[m][2] = markers[m]->getScale();
		}
		stored.points[i].t = point.t;
	}
	return stored;
}

bool Spline::save(io::IWriteFile* file) const
{
	RecordWriter out(file);
	record().write(out);
	return out.ok();
}

void Spline::load(io::IReadFile* file)
{
	RecordReader in(file);
	SplineRecord stored;
	// The type name was consumed before this call, so it is filled in from the kind.
	stored.type = splineToken(kind);
	if (!stored.readPoints(in))
	{
		valid = false;
		return;
	}
	load(stored);
}

void Spline::load(const SplineRecord& stored)
{
	// Checked before any marker is made, so a refused record adds nothing to the scene.
	if (stored.count > MaxStoredPoints || stored.points.size() != stored.count)
	{
		valid = false;
		return;
	}
	for (const SplineRecord::Point& point : stored.points)
	{
		controlPoints.push_back(newControlPoint(core::vector3df(), Up));
		// This reference is good only until the next push_back, which may move the array.
		ControlPoint& made = controlPoints.getLast();
		scene::ISceneNode* markers[3] = {made.node, made.normalNode, made.widthNode};
		for (u32 m = 0; m < 3; ++m)
		{
			const core::vector3df* transform = point.markers[m];
			if (!isFinite(transform[0]) || !isFinite(transform[1]) || !isFinite(transform[2]))
				valid = false;
			markers[m]->setPosition(transform[0]);
			markers[m]->setRotation(transform[1]);
			markers[m]->setScale(transform[2]);
		}
		// With two or more points the stored parameter is replaced by the even spacing when the
		// markers are read below.
		made.t = point.t;
	}
	// The points were made with a zero position and a default normal; this fills them from the
	// markers just placed.
	updateFromMarkers();
}
