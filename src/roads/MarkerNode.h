#ifndef VTE_ROADS_MARKERNODE_H
#define VTE_ROADS_MARKERNODE_H

#include <irrlicht.h>

//! A marker sphere the designer picks and drags: a control point's place, normal or
//! width. Every marker of the scene draws one shared unit sphere, so a marker costs
//! a node and no mesh of its own. It is drawn at its own radius when that shows,
//! and never smaller than `minPixels` on screen, so a point can be seen and picked
//! at any zoom; its bounding box is the size it was last drawn at, which is what a
//! click picks. Its position, rotation and scale stay exactly as set, for the track
//! file stores them.
class MarkerNode : public irr::scene::ISceneNode
{
public:
	MarkerNode(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* manager, irr::s32 id,
		const irr::core::vector3df& position, irr::f32 radius, irr::video::SColor colour,
		irr::f32 minPixels);
	~MarkerNode() override;

	void OnRegisterSceneNode() override;
	void render() override;
	const irr::core::aabbox3df& getBoundingBox() const override { return box; }

	irr::video::SColor getColour() const { return colour; }
	irr::f32 getRadius() const { return radius; }
	const irr::scene::IMesh* getMesh() const { return mesh; }
	//! A wire box in the marker's colour around it while unselected.
	void setBoxed(bool on) { boxed = on; }
	//! Radius in world units the last drawing gave the marker.
	irr::f32 getShownRadius() const { return box.MaxEdge.X; }

	//! The unit sphere all markers of this scene share, made on first use and kept in
	//! the scene's mesh cache.
	static irr::scene::IMesh* sharedSphere(irr::scene::ISceneManager* manager);

private:
	//! World units per screen pixel at the marker's place under the current view, or 0
	//! when the marker is behind the eye.
	irr::f32 worldPerPixel(irr::video::IVideoDriver* driver) const;

	irr::scene::IMesh* mesh;
	irr::core::aabbox3df box;
	irr::f32 radius;
	irr::f32 minPixels;
	irr::video::SColor colour;
	bool boxed = false;
};

#endif
