#ifndef VTE_TESTS_TOPDOWNSCENE_H
#define VTE_TESTS_TOPDOWNSCENE_H

#include "NullDevice.h"

#include <irrlicht.h>

//! A null device of 800 x 600 with the editor's orthographic editing camera looking
//! straight down on the origin (+X to the right, +Z up the screen, 250 units across):
//! enough for pick rays, screen projection and bounding boxes.
class TopDownScene : public NullDevice
{
public:
	TopDownScene();

	irr::scene::ICameraSceneNode* camera() const { return Camera; }

	//! Moves the camera and lets it recompute its view, as a drawn frame would.
	void look(const irr::core::vector3df& position, const irr::core::vector3df& target,
		const irr::core::vector3df& up);
	//! Where a world point shows on screen.
	irr::core::position2di screenOf(const irr::core::vector3df& p) const;
	//! A cube of the given edge length, centred at `at`.
	irr::scene::ISceneNode* addCube(const irr::core::vector3df& at, irr::s32 id, irr::f32 size = 4.f);
	//! A flat square of the given size in the plane y = height, centred at (x, z),
	//! with a triangle selector: what a solid road offers to picking.
	irr::scene::ISceneNode* addFlatRoad(irr::f32 x, irr::f32 z, irr::f32 height, irr::f32 size);

	//! world units per screen pixel
	static constexpr irr::f32 UnitsPerPixel = 250.f / 800.f;

private:
	irr::scene::ICameraSceneNode* Camera = nullptr;
};

#endif
