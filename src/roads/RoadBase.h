#ifndef VTE_ROADS_ROADBASE_H
#define VTE_ROADS_ROADBASE_H

#include <irrlicht.h>

class IRoadBudget;
class Spline;
class RoadRecord;

//! A scene node swept along a spline: the textured roads and the drive line.
//! The scene graph owns the node and its spline; the road only points at it.
class RoadBase : public irr::scene::ISceneNode
{
public:
	//! Bounds that keep a rebuild from exhausting memory on a tiny detail:
	//! cross-sections per road, and vertices per road mesh.
	static constexpr irr::u32 MaxSections = 100000;
	static constexpr irr::u32 MaxVertices = 1u << 21;
	//! Longest node name a road record may hold, terminator included.
	static constexpr irr::u32 MaxNameCount = 40;

	RoadBase(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
		Spline* spline, const irr::c8* name);
	//! Takes the common head of a road record: name, closed, detail, width and the
	//! spline. Check `isValid` afterwards; an invalid record is taken no further.
	RoadBase(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
		const RoadRecord& record);

	//! Fill in this road's own part of its record, the part after the spline.
	virtual void saveTextureSettings(RoadRecord& record) const = 0;
	virtual void saveCrossSection(RoadRecord& record) const;
	//! Re-reads the spline's markers and rebuilds the geometry.
	virtual void refresh() = 0;
	virtual irr::core::stringc getTextureName() const { return ""; }
	//! The road record as `save` writes it.
	RoadRecord record() const;
	//! Writes the road record; false when a write fell short.
	bool save(irr::io::IWriteFile* file) const;
	virtual void setWireFrame(bool) {}
	virtual void setTexRepeatU(irr::u32) {}
	virtual void setTexRepeatV(irr::u32) {}
	virtual void setTexOffsetU(irr::f32) {}
	virtual void setTexOffsetV(irr::f32) {}

	void OnRegisterSceneNode() override;
	const irr::core::aabbox3df& getBoundingBox() const override { return box; }
	irr::u32 getMaterialCount() const override { return 1; }

	//! Store, rebuild, and show as the edited road. Values the track file could not
	//! read back (a detail outside (0, 100], a width outside [0, 200]) are refused
	//! (false) and change nothing; so is a detail that would take the track past its
	//! budget.
	bool setDetail(irr::f32 detail);
	bool setWidth(irr::f32 width);

	//! Takes the spline (with its markers) and this node out of the scene for good.
	void removeWithSpline();

	//! The mesh vertices a rebuild at this detail makes: 0 when the road has fewer
	//! than two points or would not be built at all.
	virtual irr::u64 verticesAt(irr::f32 detail) const = 0;
	//! The vertices of a road of `points` control points and an outline of
	//! `outlinePoints` at `detail` (the drive line's outline has two), as a record
	//! read from a file would build them: 0 for one that would not be built.
	static irr::u64 vertexCost(irr::u64 points, irr::f32 detail, irr::u64 outlinePoints);
	//! The track whose budget this road builds within; none, no bound but the road's own.
	void setBudget(const IRoadBudget* b) { budget = b; }

	bool isValid() const { return valid; }
	Spline* getSpline() const { return spline; }
	irr::f32 getDetail() const { return detail; }
	irr::f32 getWidth() const { return width; }

	//! "Closed Road" and "Swap UV"; the caller rebuilds.
	bool closed = false;
	bool swapUV = false;

protected:
	//! One cross-section of the sweep: centre, up, side and width factor.
	struct Frame
	{
		irr::core::vector3df P, N, B;
		irr::f32 w = 1.f;
	};
	//! The section at t = 0 and the one at t whose previous centre was `prev`.
	Frame firstFrame(irr::f32 dt) const;
	Frame nextFrame(irr::f32 t, irr::f32 dt, const irr::core::vector3df& prev) const;
	//! trunc((1/detail)(n-1) + 1), or 0 when that exceeds `MaxSections`.
	irr::u32 sectionCount(irr::u32 n) const;
	static irr::u32 sectionCount(irr::u64 n, irr::f32 detail);
	//! False, with a warning naming the road, when building `vertices` would take the
	//! track past its budget.
	bool withinBudget(irr::u64 vertices) const;

	bool valid = true;
	Spline* spline = nullptr;
	irr::f32 detail = 0.25f;
	irr::f32 width = 16.f;
	irr::core::aabbox3df box;
	const IRoadBudget* budget = nullptr;
};

#endif
