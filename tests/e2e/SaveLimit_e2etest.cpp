#include "EditorSession.h"
#include "ScreenLooks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

using namespace screen_looks;

namespace
{
ino_t inode(const std::string& path)
{
	struct stat st = {};
	::stat(path.c_str(), &st);
	return st.st_ino;
}

std::size_t entries(const std::string& folder)
{
	std::size_t n = 0;
	for (auto it = std::filesystem::directory_iterator(folder); it != std::filesystem::directory_iterator(); ++it)
		++n;
	return n;
}

bool fileSizeLimit(pid_t pid, rlim_t bytes)
{
	const rlimit limit = {bytes, RLIM_INFINITY};
	return ::prlimit(pid, RLIMIT_FSIZE, &limit, nullptr) == 0;
}
} // namespace

// Under a file-size limit the kernel's signal would end the editor in the middle of
// a save; the save fails instead, the editor goes on, and the old file stays alone.
TEST(SaveLimit, ASavePastTheFileSizeLimitFailsAndTheEditorGoesOn)
{
	EditorSession s;
	ASSERT_NO_FATAL_FAILURE(s.startOnDemoData());
	const std::string data = s.dataDir();
	s.click(587, 512); // "Open"
	s.click(537, 321); // vandrel_valley
	s.click(769, 274); // OK
	// the welcome screen's grey gives way to the sample's view
	const auto open = [&] {
		const SColor p = s.pixel(300, 300);
		return !(p.getRed() == 130 && p.getGreen() == 130 && p.getBlue() == 130);
	};
	ASSERT_TRUE(waitFor(s, open, 20)) << s.stderrText();

	const std::string maps = data + "editor/maps";
	const std::string file = maps + "/vandrel_valley";
	const std::string before = TempDir::read(file);
	const ino_t old = inode(file);
	const std::size_t files = entries(maps);
	ASSERT_TRUE(fileSizeLimit(s.pid(), 1 << 20));
	s.key("ctrl+s");
	std::this_thread::sleep_for(std::chrono::seconds(3));
	ASSERT_TRUE(s.running()) << "the editor goes on after the failed save: " << s.stderrText();
	EXPECT_EQ(inode(file), old) << "the old file stays";
	EXPECT_TRUE(TempDir::read(file) == before);
	EXPECT_EQ(entries(maps), files) << "no temporary file is left";
	s.screenshot("failed");
	s.click(640, 405); // "Ok" under "Save failed: File too large"

	// without the limit the same key saves: the file is replaced
	ASSERT_TRUE(fileSizeLimit(s.pid(), RLIM_INFINITY));
	s.key("ctrl+s");
	bool saved = false;
	for (int i = 0; i < 100 && !saved; ++i)
	{
		saved = inode(file) != old;
		if (!saved)
			std::this_thread::sleep_for(std::chrono::milliseconds(100));
	}
	EXPECT_TRUE(saved) << s.stderrText();
	EXPECT_TRUE(TempDir::read(file) == before) << "the same track gives the same bytes";
	EXPECT_EQ(entries(maps), files);
	s.click(640, 405); // "Ok" under "Track saved!"
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();
}
