/*
 * Sets up a scene that is never drawn but can still be picked and projected. Since no frame
 * refreshes transforms, the camera and each added node are updated by hand as soon as they are
 * placed.
 */
#include "TopDownScene.h"

using namespace irr;

TopDownScene::TopDownScene() : NullDevice(core::dimension2du(800, 600))
{
	Camera = scene()->addCameraSceneNode();
	Camera->setID(2); // the editor's own; the default -1 would match every pick mask
	core::matrix4 ortho;
	// The height is 250 * 600 / 800 = 187.5 units, so a pixel covers 0.3125 units both ways.
	ortho.buildProjectionMatrixOrthoLH(250.f, 250.f * 600.f / 800.f, Camera->getNearValue(),
		Camera->getFarValue());
	Camera->setProjectionMatrix(ortho, true);
	// The view runs along Y, so up has to be another axis; Z points up the screen.
	look(core::vector3df(0, 80, 0), core::vector3df(0, 0, 0), core::vector3df(0, 0, 1));
}

void TopDownScene::look(const core::vector3df& position, const core::vector3df& target,
	const core::vector3df& up)
{
	Camera->setPosition(position);
	Camera->setTarget(target);
	Camera->setUpVector(up);
	Camera->updateAbsolutePosition();
	Camera->render(); // the view matrix and frustum are rebuilt only when drawn
}

core::position2di TopDownScene::screenOf(const core::vector3df& p) const
{
	return scene()->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(p, Camera);
}

scene::ISceneNode* TopDownScene::addCube(const core::vector3df& at, s32 id, f32 size)
{
	scene::ISceneNode* node = scene()->addCubeSceneNode(size, nullptr, id, at);
	node->updateAbsolutePosition();
	return node;
}

scene::ISceneNode* TopDownScene::addFlatRoad(f32 x, f32 z, f32 height, f32 size)
{
	scene::IMesh* mesh = scene()->getGeometryCreator()->createPlaneMesh(core::dimension2df(size, size));
	scene::IMeshSceneNode* node = scene()->addMeshSceneNode(mesh, nullptr, 0,
		core::vector3df(x, height, z));
	// The node holds its own reference to the mesh, so the creator's is given up here; the
	// selector below is handled likewise.
	mesh->drop();
	node->updateAbsolutePosition();
	scene::ITriangleSelector* selector = scene()->createTriangleSelector(node->getMesh(), node);
	node->setTriangleSelector(selector);
	selector->drop();
	return node;
}
