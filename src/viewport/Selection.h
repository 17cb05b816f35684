#ifndef VTE_VIEWPORT_SELECTION_H
#define VTE_VIEWPORT_SELECTION_H

#include "base/NodeList.h"
#include "base/SceneIds.h"

#include <irrlicht.h>

class RoadBase;
class ISelectionHost;
struct KeyState;
struct MouseState;

//! The selected scene nodes and the click that changes them. Selected nodes show
//! their bounding boxes. Objects and items have IDs in the object range of
//! SceneIds.h; control-point markers and checkline end points have IDs from
//! SceneId::MarkerBase. The selection holds a reference on each node it lists.
class Selection
{
public:
	//! `host` may be null: then there are no roads, no squares of objects drawn too
	//! small to hit, and no road editing to switch.
	Selection(MouseState* mouse, KeyState* keys, irr::scene::ISceneManager* sceneManager,
		ISelectionHost* host);
	~Selection();
	Selection(const Selection&) = delete;
	Selection& operator=(const Selection&) = delete;

	//! Processes a left click, if one is waiting. `mask` tells whether road editing
	//! is on (`SceneId::MarkerMask`) or off (`SceneId::ObjectMask`).
	void update(irr::s32 mask);
	void clear();
	void toggle(irr::scene::ISceneNode* node);
	//! Makes the road's control-point markers the selection.
	void selectRoadPoints(RoadBase* road);

	NodeList getSelection() const { return selected; }
	//! the selected nodes with IDs below the markers'
	NodeList getObjects() const;
	//! the selected markers
	NodeList getPoints() const;
	bool isEmpty() const { return selected.empty(); }
	bool contains(irr::scene::ISceneNode* node) const;

private:
	//! The road hit nearest to the camera along the ray; the drive line never counts.
	RoadBase* pickRoad(const irr::core::line3df& ray) const;
	void add(irr::scene::ISceneNode* node);
	//! Empties the list and drops our references, leaving the nodes' display alone.
	void release();

	NodeList selected;
	MouseState* mouse;
	KeyState* keys;
	irr::scene::ISceneManager* sceneManager;
	ISelectionHost* host;
};

#endif
