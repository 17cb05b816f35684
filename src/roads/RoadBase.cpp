/*
 * Carries what a road needs whatever its outline: taking settings from a record and giving them
 * back, accepting new ones, and working out the sections and frames of a sweep. The setters test a
 * value first, then store it and call the derived class's refresh. The frame helpers use the
 * spline without a null check, so they need a road whose spline was made and has at least two
 * points.
 */
#include "roads/RoadBase.h"

#include "base/RecordWriter.h"
#include "base/SceneIds.h"
#include "roads/Bezier.h"
#include "roads/IRoadBudget.h"
#include "roads/RoadRecord.h"
#include "roads/SplineKind.h"
#include "roads/CatmullRom.h"

#include <cmath>
#include <iostream>

using namespace irr;

RoadBase::RoadBase(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id, Spline* spline,
	const c8* name)
	: scene::ISceneNode(parent, manager, id), spline(spline), box(-1.f, -1.f, -1.f, 1.f, 1.f, 1.f)
{
	setName(name);
	setAutomaticCulling(scene::EAC_OFF);
}

RoadBase::RoadBase(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id,
	const RoadRecord& record)
	: scene::ISceneNode(parent, manager, id), box(-1.f, -1.f, -1.f, 1.f, 1.f, 1.f)
{
	setAutomaticCulling(scene::EAC_OFF);
	// Both early returns leave the spline null as well as `valid` false; save and removeWithSpline
	// test for that null.
	if (!record.complete || record.nameCount > MaxNameCount)
	{
		valid = false;
		return;
	}
	setName(record.name);
	closed = record.closed;
	detail = record.detail;
	width = record.width;
	// a zero detail would divide by zero in every rebuild
	if (!(detail > 0.f && detail <= 100.f) || !(width >= 0.f && width <= 200.f))
	{
		// The negated range tests also catch NaN, which fails every ordered comparison.
		valid = false;
		return;
	}
	// The spline hangs from the root, not from this road, so removing the road node alone would
	// leave it in the scene.
	scene::ISceneNode* root = manager->getRootSceneNode();
	if (splineKindOf(record.spline.type) == SplineKind::CatmullRom)
		spline = new CatmullRom(root, manager, SceneId::Road);
	else
		spline = new Bezier(root, manager, SceneId::Road);
	spline->drop(); // the scene graph holds it
	spline->load(record.spline);
	valid = spline->isValid();
}

void RoadBase::saveCrossSection(RoadRecord&) const {}

RoadRecord RoadBase::record() const
{
	RoadRecord record;
	// a longer name would be written but refused when read back: the road would be lost
	record.name = getName();
	if (record.name.size() > MaxNameCount - 1)
		record.name = record.name.subString(0, MaxNameCount - 1);
	record.closed = closed;
	record.detail = detail;
	record.width = width;
	if (spline)
		record.spline = spline->record();
	saveTextureSettings(record);
	saveCrossSection(record);
	return record;
}

bool RoadBase::save(io::IWriteFile* file) const
{
	if (!spline)
		return false; // an invalid record never joins a track
	RecordWriter out(file);
	record().write(out);
	return out.ok();
}

void RoadBase::OnRegisterSceneNode()
{
	if (IsVisible)
		SceneManager->registerNodeForRendering(this);
	ISceneNode::OnRegisterSceneNode();
}

bool RoadBase::setDetail(f32 value)
{
	if (!(value > 0.f && value <= 100.f))
		return false;
	// The cost is worked out for the new value before it is stored, so a refusal leaves the old
	// detail in place.
	if (budget && !budget->allows(this, verticesAt(value)))
		return false;
	detail = value;
	refresh();
	setWireFrame(true);
	return true;
}

bool RoadBase::setWidth(f32 value)
{
	if (!(value >= 0.f && value <= 200.f))
		return false;
	width = value;
	refresh();
	setWireFrame(true);
	return true;
}

void RoadBase::removeWithSpline()
{
	// Removal can free a node: the spline pointer is cleared afterwards, and this node goes last.
	if (spline)
		spline->remove();
	spline = nullptr;
	remove();
}

u32 RoadBase::sectionCount(u32 n) const
{
	return sectionCount(n, detail);
}

u32 RoadBase::sectionCount(u64 n, f32 detail)
{
	if (n < 2 || !(detail > 0.f))
		return 0;
	// Five points at detail 0.25 give 4 * 4 = 16 steps and 17 sections; two points at 0.3 give
	// 3.33 steps, truncated to 4 sections.
	const f32 segs = (1.f / detail) * static_cast<f32>(n - 1);
	// compared as a float: a huge count must not be converted to an integer
	if (!(segs + 1.f < static_cast<f32>(MaxSections + 1)))
		return 0;
	return static_cast<u32>(segs + 1.f);
}

u64 RoadBase::vertexCost(u64 points, f32 detail, u64 outlinePoints)
{
	// At 100000 sections an outline of 20 points still fits (2000000 vertices), while 21 points
	// (2100000) pass the limit of 2097152.
	const u64 sections = sectionCount(points, detail);
	if (sections == 0 || outlinePoints < 2 || sections * outlinePoints > MaxVertices)
		return 0;
	return sections * outlinePoints;
}

bool RoadBase::withinBudget(u64 vertices) const
{
	if (!budget || budget->allows(this, vertices))
		return true;
	std::cerr << "Warning: road " << getName() << " would take the track past "
			  << IRoadBudget::MaxTrackVertices << " vertices - lower a detail :(\n";
	return false;
}

RoadBase::Frame RoadBase::firstFrame(f32 dt) const
{
	Frame f;
	f.P = spline->getPoint(0.f);
	// With no section before the start, the direction and mean normal come from one step ahead;
	// nextFrame looks one step back.
	const core::vector3df mean = (spline->getNormal(0.f) + spline->getNormal(dt)) / 2.f;
	f.B = (spline->getPoint(dt) - f.P).crossProduct(mean);
	f.B.normalize(); // a zero vector stays zero
	f.N = mean;
	f.N.normalize();
	f.w = spline->getWidth(0.f);
	return f;
}

RoadBase::Frame RoadBase::nextFrame(f32 t, f32 dt, const core::vector3df& prev) const
{
	Frame f;
	f.P = spline->getPoint(t);
	const core::vector3df mean = (spline->getNormal(t - dt) + spline->getNormal(t)) / 2.f;
	f.B = (f.P - prev).crossProduct(mean);
	f.B.normalize();
	f.N = mean;
	f.N.normalize();
	f.w = spline->getWidth(t);
	return f;
}
