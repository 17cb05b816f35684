#ifndef VTE_ROADS_SPLINE_H
#define VTE_ROADS_SPLINE_H

#include "roads/ControlPoint.h"
#include "roads/SplineKind.h"
#include "roads/SplineRecord.h"

#include <irrlicht.h>

//! A curve through user-placed control points, drawn as a red polyline. Each
//! control point owns three marker spheres in the scene (position, normal, width;
//! `MarkerNode`) that the user drags; `updateFromMarkers` turns their places back
//! into data.
//! The node sits at the origin and never moves, so marker positions are world
//! positions. The scene graph owns the node and, through it, the markers.
class Spline : public irr::scene::ISceneNode
{
public:
	//! Stored control-point counts above this make the spline invalid.
	static constexpr irr::u32 MaxStoredPoints = 3000;

	Spline(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id, SplineKind kind);

	// the curve, for t in [0, 1]; callers make sure there are at least two points
	virtual irr::core::vector3df getPoint(irr::f32 t) const = 0;
	virtual irr::core::vector3df getNormal(irr::f32 t) const = 0;
	virtual irr::f32 getWidth(irr::f32 t) const = 0;

	void OnRegisterSceneNode() override;
	void render() override;
	const irr::core::aabbox3df& getBoundingBox() const override { return box; }
	irr::u32 getMaterialCount() const override { return 1; }

	//! A record with its three markers; counts the point but does not list it.
	ControlPoint newControlPoint(const irr::core::vector3df& pos,
		const irr::core::vector3df& normal);
	//! Appends a new point and returns its index.
	irr::s32 addControlPoint(const irr::core::vector3df& pos, const irr::core::vector3df& normal);
	//! Inserts a new point beside the nearest one and returns its index.
	irr::s32 insertControlPoint(const irr::core::vector3df& pos);
	//! Where `insertControlPoint` would put a point at pos.
	irr::u32 insertIndexFor(const irr::core::vector3df& pos) const;
	//! Moves a point (record and markers) to pos and beside its new nearest point;
	//! returns its new index.
	irr::s32 moveControlPoint(irr::s32 index, const irr::core::vector3df& pos);
	//! Put back a record returned by `removeControlPoint`, markers shown again.
	//! Parameters are left to the next rebuild.
	void appendControlPoint(const ControlPoint& point);
	void insertControlPointAt(const ControlPoint& point, irr::s32 index);
	//! Unlists the point and hides its markers; they stay in the scene for undo.
	ControlPoint removeControlPoint(irr::s32 index);

	irr::scene::ISceneNode* getNode(irr::u32 index) const;
	//! Index of the first point whose position marker has this ID, or -1.
	irr::s32 getControlPointIndex(irr::s32 id) const;
	irr::u32 getPointCount() const { return cpCount; }
	//! A track file holds no more points than this per spline: more would make the
	//! whole road unreadable, so the editor adds none beyond it.
	bool isFull() const { return cpCount >= MaxStoredPoints; }
	const ControlPoint& getControlPoint(irr::u32 index) const { return controlPoints[index]; }

	void updateFromMarkers();
	void updateParameters();

	SplineKind getKind() const { return kind; }
	//! The kind's token, as the track file stores it ("Bezier", "TCR").
	irr::core::stringw getSplineType() const { return splineToken(kind); }
	bool isValid() const { return valid; }

	//! The spline record: type name, point count, the markers of every point.
	SplineRecord record() const;
	//! Writes the spline record; false when a write fell short.
	bool save(irr::io::IWriteFile* file) const;
	//! Makes the stored points of a new spline; a count past the limit, or markers at
	//! no finite place, make the spline invalid.
	void load(const SplineRecord& stored);

protected:
	//! Reads the rest of the spline record (the caller has read the type name).
	void load(irr::io::IReadFile* file);
	//! 0.75 times the sum of the two difference quotients around point i.
	template <typename T, typename Get>
	T tangent(irr::u32 i, Get value) const;
	//! The segment holding t (t > t[i+1] advances) and the offset into it.
	irr::u32 findSegment(irr::f32 t, irr::f32* s) const;

	bool valid = true;
	irr::core::aabbox3df box;
	SplineKind kind;
	irr::core::array<ControlPoint> controlPoints;
	irr::u32 cpCount = 0;

private:
	MarkerNode* makeMarker(irr::scene::ISceneNode* parent, irr::f32 radius, irr::s32 id,
		const irr::core::vector3df& pos, irr::video::SColor colour, irr::f32 minPixels);
	static void showMarkers(const ControlPoint& point, bool visible);
};

template <typename T, typename Get>
T Spline::tangent(irr::u32 i, Get value) const
{
	if (i == 0 || i + 1 >= cpCount)
		return T();
	const ControlPoint& a = controlPoints[i - 1];
	const ControlPoint& b = controlPoints[i];
	const ControlPoint& c = controlPoints[i + 1];
	return ((value(b) - value(a)) / (b.t - a.t) + (value(c) - value(b)) / (c.t - b.t)) * 0.5f * 1.5f;
}

#endif
