// A texture file of any content: its thumbnail, then the whole texture through the
// engine's loaders as the selector loads a chosen one. Neither may crash, hang or
// allocate without bound; either may refuse.
#include "FuzzDevice.h"
#include "images/TextureFileLoader.h"
#include "images/ThumbnailDecoder.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace irr;

namespace
{
struct Folder
{
	Folder()
	{
		path = (std::filesystem::temp_directory_path() / ("vte-texture-fuzz-" + std::to_string(getpid()))).string();
		std::filesystem::create_directories(path);
		file = path + "/texture.png";
		std::fclose(std::fopen(file.c_str(), "wb"));
		fuzzDevice()->getFileSystem()->addFileArchive(path.c_str(), false, false, io::EFAT_FOLDER, "", &archive);
	}
	~Folder()
	{
		std::error_code ignored;
		std::filesystem::remove_all(path, ignored);
	}
	std::string path, file;
	io::IFileArchive* archive = nullptr;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static Folder folder;
	if (!folder.archive)
		return 0;
	std::FILE* out = std::fopen(folder.file.c_str(), "wb");
	if (!out)
		return 0;
	std::fwrite(data, 1, size, out);
	std::fclose(out);

	ThumbnailDecoder::decode(folder.file, 64);
	video::IVideoDriver* driver = fuzzDevice()->getVideoDriver();
	std::string why;
	if (video::ITexture* texture = TextureFileLoader::load(driver, fuzzDevice()->getFileSystem(), folder.archive, 0, why))
		driver->removeTexture(texture);
	return 0;
}
