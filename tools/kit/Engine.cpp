/*
 * One function-local static holds an EDT_NULL device, so image and mesh services work without
 * opening a window.
 */
#include "Engine.h"

using namespace irr;

namespace
{

struct Engine
{
	Engine()
	{
		SIrrlichtCreationParameters p;
		p.DriverType = video::EDT_NULL;
		p.LoggingLevel = ELL_ERROR;
		device = createDeviceEx(p);
	}
	~Engine() { device->drop(); }
	IrrlichtDevice* device;
};

} // namespace

IrrlichtDevice* assetEngine()
{
	static Engine engine;
	return engine.device;
}
