#include "viewport/FreeCameraTool.h"

#include "terrain/Sky.h"
#include "viewport/CameraController.h"
#include "viewport/Viewport.h"

using namespace irr;

void FreeCameraTool::enter()
{
	if (scene::ICameraSceneNode* free = view.getMayaCamera())
	{
		free->setInputReceiverEnabled(true);
		view.getCamera().getCamera()->getSceneManager()->setActiveCamera(free);
	}
	showSky(true);
}

void FreeCameraTool::leave()
{
	if (scene::ICameraSceneNode* free = view.getMayaCamera())
		free->setInputReceiverEnabled(false);
	scene::ICameraSceneNode* editing = view.getCamera().getCamera();
	editing->getSceneManager()->setActiveCamera(editing);
	showSky(false);
}

void FreeCameraTool::showSky(bool on)
{
	if (Sky* sky = view.getSky())
		sky->setVisible(on);
}
