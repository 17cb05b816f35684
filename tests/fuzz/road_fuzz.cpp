// Reading road, drive-line and checkline records from whatever bytes a damaged track file holds.
#include "FuzzDevice.h"
#include "roads/CheckLineList.h"
#include "roads/DriveLine.h"
#include "roads/Road.h"

#include <irrlicht.h>

#include <cstdint>
#include <cstring>

using namespace irr;

namespace
{
IrrlichtDevice* device()
{
	return fuzzDevice();
}

io::IReadFile* open(const std::uint8_t* data, std::size_t size)
{
	// The file takes this copy over and frees it when dropped, as the last argument asks; the
	// fuzzer's own buffer must stay untouched. The extra byte keeps the array from being empty for
	// an empty input.
	char* copy = new char[size + 1];
	std::memcpy(copy, data, size);
	return device()->getFileSystem()->createMemoryReadFile(copy, static_cast<s32>(size), "record", true);
}

template <typename R>
void readRoad(const std::uint8_t* data, std::size_t size)
{
	scene::ISceneManager* smgr = device()->getSceneManager();
	io::IReadFile* in = open(data, size);
	R* road = new R(smgr->getRootSceneNode(), smgr, 0, in);
	in->drop();
	if (road->isValid())
	{
		road->refresh();
		road->setWireFrame(false);
	}
	// Done for refused records too; the drop afterwards gives up the reference that new created.
	road->removeWithSpline();
	road->drop();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
	// Each reader opens its own copy, so all three start at the first byte.
	readRoad<Road>(data, size);
	readRoad<DriveLine>(data, size);
	CheckLineList lines(device()->getSceneManager());
	io::IReadFile* in = open(data, size);
	lines.load(in);
	in->drop();
	return 0;
}
