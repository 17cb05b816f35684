/*
 * Keeps a copy of a test's screenshot in a folder chosen through the environment.
 */
#include "Pictures.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

bool keepPicture(const std::string& screenshot, const std::string& name)
{
	const char* dir = std::getenv("VTE_PICTURES_DIR");
	if (!dir || !*dir)
		return true;
	std::error_code error;
	std::filesystem::create_directories(dir, error);
	std::filesystem::copy_file(screenshot, std::filesystem::path(dir) / (name + ".png"),
		std::filesystem::copy_options::overwrite_existing, error);
	// copy_file resets `error`, so only the copy's own outcome counts.
	return !error;
}
