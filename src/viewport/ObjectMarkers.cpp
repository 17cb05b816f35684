/*
 * Projects an object's box to the screen and, if it comes out small, gives a fixed-size square at
 * its centre. `draw` and `pick` both go through `shown` and `square`, so what can be clicked is
 * what is drawn. Nothing is stored between calls: the squares follow from the active camera at
 * that moment, and an empty rectangle means no square.
 */
#include "viewport/ObjectMarkers.h"

#include "track/Track.h"

using namespace irr;

const video::SColor ObjectMarkers::ObjectColour(0xFFFF9A1F);
const video::SColor ObjectMarkers::ItemColour(0xFF2EE6FF);

namespace
{
const video::SColor Outline(0xFF101010);
//! what the engine answers for a place behind the camera
const core::position2di Behind(-10000, -10000);

//! An object hidden or taken out of the scene has no picture, so no square either.
bool shown(const scene::ISceneNode* node)
{
	return node->getParent() && node->isVisible();
}
} // namespace

core::recti ObjectMarkers::square(scene::ISceneManager* manager, scene::ISceneNode* node)
{
	scene::ICameraSceneNode* camera = manager->getActiveCamera();
	if (!camera || !node)
		return core::recti();
	scene::ISceneCollisionManager* collision = manager->getSceneCollisionManager();
	const core::aabbox3df box = node->getTransformedBoundingBox();
	core::vector3df corners[8];
	// Despite its name, `getEdges` fills in the eight corners.
	box.getEdges(corners);
	core::recti extent;
	for (u32 i = 0; i < 8; ++i)
	{
		const core::position2di p = collision->getScreenCoordinatesFrom3DPosition(corners[i], camera);
		// a box partly behind the eye is close by, and big enough on screen
		if (p == Behind)
			return core::recti();
		// Starting from the first corner matters: a default rectangle would stretch the extent to
		// the screen's origin.
		if (i == 0)
			extent = core::recti(p, p);
		else
			extent.addInternalPoint(p);
	}
	// The longer side decides: 12 by 20 pixels gets no square, 12 by 9 does.
	if (static_cast<f32>(core::max_(extent.getWidth(), extent.getHeight())) >= ShownBelow)
		return core::recti();
	const core::position2di centre = collision->getScreenCoordinatesFrom3DPosition(box.getCenter(), camera);
	if (centre == Behind)
		return core::recti();
	// `Side` is odd, so the far edge is counted from the near one: a centre at 100 spans 96 to
	// 105, where adding `half` would give 8 pixels.
	const s32 half = Side / 2;
	return core::recti(centre.X - half, centre.Y - half, centre.X - half + Side, centre.Y - half + Side);
}

void ObjectMarkers::draw(scene::ISceneManager* manager, const std::vector<scene::ISceneNode*>& objects)
{
	video::IVideoDriver* driver = manager->getVideoDriver();
	for (scene::ISceneNode* node : objects)
	{
		const core::recti r = shown(node) ? square(manager, node) : core::recti();
		if (r.getArea() == 0)
			continue;
		const bool item = Track::isItem(node->getName());
		driver->draw2DRectangle(item ? ItemColour : ObjectColour, r);
		// a selected object's square says so as its box does
		const bool selected = (node->isDebugDataVisible() & scene::EDS_BBOX) != 0;
		driver->draw2DRectangleOutline(r, selected ? video::SColor(0xFFFFFFFF) : Outline);
	}
}

scene::ISceneNode* ObjectMarkers::pick(scene::ISceneManager* manager,
	const std::vector<scene::ISceneNode*>& objects, core::position2di at)
{
	scene::ISceneNode* best = nullptr;
	s32 bestDistance = 0;
	for (scene::ISceneNode* node : objects)
	{
		const core::recti r = shown(node) ? square(manager, node) : core::recti();
		if (r.getArea() == 0 || !r.isPointInside(at))
			continue;
		const core::position2di d = r.getCenter() - at;
		// Squared distances order the same as real ones. For a click at (100, 100), centres (103,
		// 100) and (98, 101) give 9 and 5, so the second wins; on a tie the earlier object in the
		// list stays.
		const s32 distance = d.X * d.X + d.Y * d.Y;
		if (!best || distance < bestDistance)
		{
			best = node;
			bestDistance = distance;
		}
	}
	return best;
}
