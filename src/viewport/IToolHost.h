#ifndef VTE_VIEWPORT_ITOOLHOST_H
#define VTE_VIEWPORT_ITOOLHOST_H

#include "base/NodeList.h"
#include "commands/ICmdSink.h"
#include "viewport/ViewportState.h"

#include <irrlicht.h>

class CameraController;
class CheckLineList;
class RoadBase;
class Selection;
class Sky;
class Terrain;
class Track;

//! What a tool of the 3D view may ask of the view that runs it: the open track and
//! what of it is edited, the cameras, the selection, the edit state, and the
//! document's history, which takes every finished edit through `push`. The tools
//! know nothing else of the view, so that none of them reaches into another's work.
class IToolHost : public ICmdSink
{
public:
	~IToolHost() override = default;

	//! The document's open track; null when none is.
	virtual Track* getTrack() const = 0;
	//! The open track's terrain, sky and checklines; null without a track.
	virtual Terrain* getTerrain() const = 0;
	virtual Sky* getSky() const = 0;
	virtual CheckLineList* getCheckLines() const = 0;
	//! The road being edited (its spline shown); null for none.
	virtual RoadBase* getActiveRoad() const = 0;

	//! The editing camera.
	virtual const CameraController& getCamera() const = 0;
	//! The free camera of the `Camera` state; null until the editor has made it.
	virtual irr::scene::ICameraSceneNode* getMayaCamera() const = 0;
	//! A node never shown, whose box is the footprint of a control point or a
	//! checkline point resting on the ground.
	virtual irr::scene::IMeshSceneNode* getMarker() const = 0;
	virtual Selection& getSelection() = 0;

	virtual ViewportState getState() const = 0;
	virtual void setState(ViewportState next) = 0;
	//! The transform a right-button drag starts (the one chosen last).
	virtual TransformKind getTransformKind() const = 0;
	virtual void startMove() = 0;
	virtual void startRotate() = 0;
	virtual void startScale() = 0;

	virtual bool isRoadEditing() const = 0;
	virtual bool isCrossSectionOpen() const = 0;
	//! Whether new control points go beside the nearest one instead of after the last.
	virtual bool isInsertingPoints() const = 0;
	virtual bool isTerrainStrokeRunning() const = 0;
	//! The edited road re-reads its control points from their markers and rebuilds its mesh.
	virtual void refreshActiveRoad() = 0;
	//! Nodes just placed in the scene, shown, with their object IDs, become placed
	//! objects of the open track, as one step of the history.
	virtual void addPlacedObjects(const NodeList& nodes) = 0;
};

#endif
