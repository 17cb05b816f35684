#include "roads/MarkerNode.h"

#include <cmath>

using namespace irr;

namespace
{
// a name no data file can have: a track's objects are looked up by plain relative paths
const io::path SphereName = "/vte-internal/marker-sphere";
//! as the engine's sphere node makes them: 16 segments around and from pole to pole
const u32 SphereSegments = 16;
const video::SColor SelectedBox(0xFFFFFFFF);
} // namespace

MarkerNode::MarkerNode(scene::ISceneNode* parent, scene::ISceneManager* manager, s32 id,
	const core::vector3df& position, f32 radius, video::SColor colour, f32 minPixels)
	: scene::ISceneNode(parent, manager, id, position), mesh(sharedSphere(manager)),
	  box(-radius, -radius, -radius, radius, radius, radius), radius(radius), minPixels(minPixels),
	  colour(colour)
{
	mesh->grab();
}

MarkerNode::~MarkerNode()
{
	mesh->drop();
}

scene::IMesh* MarkerNode::sharedSphere(scene::ISceneManager* manager)
{
	scene::IMeshCache* cache = manager->getMeshCache();
	if (scene::IAnimatedMesh* cached = cache->getMeshByName(SphereName))
		return cached->getMesh(0);
	scene::IMesh* sphere =
		manager->getGeometryCreator()->createSphereMesh(1.f, SphereSegments, SphereSegments);
	scene::SAnimatedMesh* animated = new scene::SAnimatedMesh(sphere);
	sphere->drop();
	cache->addMesh(SphereName, animated);
	animated->drop(); // the cache holds it, and every marker grabs the mesh
	return animated->getMesh(0);
}

void MarkerNode::OnRegisterSceneNode()
{
	if (IsVisible)
		SceneManager->registerNodeForRendering(this);
	ISceneNode::OnRegisterSceneNode();
}

f32 MarkerNode::worldPerPixel(video::IVideoDriver* driver) const
{
	const core::matrix4& projection = driver->getTransform(video::ETS_PROJECTION);
	core::vector3df at = AbsoluteTransformation.getTranslation();
	driver->getTransform(video::ETS_VIEW).transformVect(at);
	// the clip w: 1 for an orthographic view, the depth for a perspective one
	const f32 w = projection[3] * at.X + projection[7] * at.Y + projection[11] * at.Z + projection[15];
	const f32 across = std::fabs(projection[0]);
	const f32 pixels = static_cast<f32>(driver->getViewPort().getWidth());
	if (!(w > 0.f) || !(across > 0.f) || !(pixels > 0.f))
		return 0.f;
	return 2.f * w / (across * pixels);
}

void MarkerNode::render()
{
	video::IVideoDriver* driver = SceneManager->getVideoDriver();
	const core::vector3df scale = AbsoluteTransformation.getScale();
	const f32 worldScale = core::max_(std::fabs(scale.X), std::fabs(scale.Y), std::fabs(scale.Z));
	const f32 perPixel = worldPerPixel(driver);
	f32 shown = radius;
	if (perPixel > 0.f && worldScale > 0.f && std::isfinite(worldScale))
		shown = core::max_(radius, minPixels * perPixel / worldScale);
	box = core::aabbox3df(-shown, -shown, -shown, shown, shown, shown);

	core::matrix4 sized;
	sized.setScale(shown);
	driver->setTransform(video::ETS_WORLD, AbsoluteTransformation * sized);
	// its own colour whole, lit or not: a marker must read against any ground
	video::SMaterial material;
	material.ColorMaterial = video::ECM_NONE;
	material.AmbientColor = colour;
	material.DiffuseColor = colour;
	material.EmissiveColor = colour;
	driver->setMaterial(material);
	for (u32 i = 0; i < mesh->getMeshBufferCount(); ++i)
		driver->drawMeshBuffer(mesh->getMeshBuffer(i));

	const bool selected = (DebugDataVisible & scene::EDS_BBOX) != 0;
	if (!selected && !boxed)
		return;
	video::SMaterial lines;
	lines.Lighting = false;
	driver->setMaterial(lines);
	driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
	driver->draw3DBox(box, selected ? SelectedBox : colour);
}
