// Reading config.xml and recent.xml from whatever bytes a damaged disk holds.
#include "editor/ConfigFile.h"
#include "editor/RecentFiles.h"
#include "base/XmlElements.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
	// Built with the size, so zero bytes inside the input don't end the text early.
	const std::string text(reinterpret_cast<const char*>(data), size);
	XmlElements xml;
	xml.parse(text);

	// The process id keeps fuzzers running side by side from overwriting each other's file; the
	// name is made once per process.
	static const std::string path = "/tmp/vte-fuzz-settings-" + std::to_string(getpid()) + ".xml";
	if (std::FILE* f = std::fopen(path.c_str(), "wb"))
	{
		std::fwrite(data, 1, size, f);
		std::fclose(f);
	}
	ConfigFile config;
	config.read(path);
	RecentFiles(path).read();
	std::remove(path.c_str());
	return 0;
}
