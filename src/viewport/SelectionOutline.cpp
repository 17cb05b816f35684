#include "viewport/SelectionOutline.h"

using namespace irr;

const video::SColor SelectionOutline::Colour(0xFFFFD21F);
const f32 SelectionOutline::Thickness = 2.f;

void SelectionOutline::draw(video::IVideoDriver* driver, const NodeList& nodes)
{
	if (nodes.empty())
		return;
	video::SMaterial lines;
	lines.Lighting = false;
	lines.ZBuffer = video::ECFN_NEVER;
	lines.ZWriteEnable = false;
	lines.Thickness = Thickness;
	driver->setMaterial(lines);
	driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
	for (scene::ISceneNode* node : nodes)
		// a node taken out of the scene for undo has no picture to outline
		if (node->getParent() && node->isTrulyVisible())
			driver->draw3DBox(node->getTransformedBoundingBox(), Colour);
}
