// The source folders form layers; a folder includes only its own layer and those
// below, and the bottom layer includes nothing else of the editor's.
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
//! Each folder of src/ and its layer, bottom up.
const std::map<std::string, int> Layers = {
	{"base", 0},
	{"commands", 1},
	{"terrain", 1},
	{"roads", 1},
	{"images", 1},
	{"track", 2},
	{"viewport", 3},
	{"gui", 4},
	{"editor", 5},
	{"main", 6},
};

//! One line per include that breaks the rule, "file: include", for the failure message.
std::vector<std::string> layerBreaks(const fs::path& src)
{
	std::vector<std::string> breaks;
	const std::regex include(R"(^\s*#\s*include\s*["<]([^">]*)[">])");
	for (const fs::directory_entry& folder : fs::directory_iterator(src))
	{
		if (!folder.is_directory())
			continue;
		const std::string from = folder.path().filename().string();
		const auto fromLayer = Layers.find(from);
		if (fromLayer == Layers.end())
		{
			breaks.push_back(from + ": a folder in no layer");
			continue;
		}
		for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder.path()))
		{
			if (!file.is_regular_file())
				continue;
			std::ifstream in(file.path());
			std::string line;
			while (std::getline(in, line))
			{
				std::smatch m;
				if (!std::regex_search(line, m, include))
					continue;
				const std::string target = m[1];
				const std::string where = fs::relative(file.path(), src).string() + ": " + target;
				const size_t slash = target.find('/');
				if (slash == std::string::npos)
				{
					// a header of the editor's named without its folder hides its layer
					if (fs::exists(folder.path() / target))
						breaks.push_back(where + " (name it with its folder)");
					continue;
				}
				const auto toLayer = Layers.find(target.substr(0, slash));
				if (toLayer == Layers.end())
					continue; // a library's header
				if (fromLayer->second == 0 && toLayer->first != "base")
					breaks.push_back(where + " (the bottom layer includes only itself)");
				else if (toLayer->second > fromLayer->second)
					breaks.push_back(where + " (upward)");
			}
		}
	}
	return breaks;
}

//! Lines of src/ outside the two ID headers that spell out a scene-node ID of the
//! object or marker ranges instead of naming it.
std::vector<std::string> rawSceneIds(const fs::path& src)
{
	std::vector<std::string> found;
	const std::regex raw(R"(\b0[xX][23][0-9a-fA-F]{3}\b)");
	for (const fs::directory_entry& file : fs::recursive_directory_iterator(src))
	{
		if (!file.is_regular_file() || file.path().filename() == "SceneIds.h")
			continue;
		std::ifstream in(file.path());
		std::string line;
		for (int n = 1; std::getline(in, line); ++n)
			if (std::regex_search(line, raw))
				found.push_back(fs::relative(file.path(), src).string() + ":" + std::to_string(n) + ": " + line);
	}
	return found;
}

std::string lines(const std::vector<std::string>& items)
{
	std::string out;
	for (const std::string& item : items)
		out += item + "\n";
	return out;
}
} // namespace

TEST(Layers, TheEditorsSourcesIncludeOnlyTheirOwnLayerAndThoseBelow)
{
	const fs::path src = fs::path(VTE_SOURCE_DIR) / "src";
	ASSERT_TRUE(fs::is_directory(src / "base"));
	const std::vector<std::string> breaks = layerBreaks(src);
	EXPECT_TRUE(breaks.empty()) << lines(breaks);
}

TEST(Layers, TheEditorsSourcesNameTheObjectAndMarkerIds)
{
	const std::vector<std::string> raw = rawSceneIds(fs::path(VTE_SOURCE_DIR) / "src");
	EXPECT_TRUE(raw.empty()) << lines(raw);
}

// the checks themselves, on a small tree of their own
TEST(Layers, EachKindOfBreakIsFoundAndAllowedIncludesPass)
{
	TempDir dir;
	dir.write("src/base/A.h", "#include \"base/B.h\"\n#include <irrlicht.h>\n#include <vector>\n");
	dir.write("src/base/B.h", "#include \"commands/ICmd.h\"\n");
	dir.write("src/roads/Road.cpp", "#include \"terrain/Terrain.h\"\n#include \"commands/ICmd.h\"\n"
		"// #include \"editor/Editor.h\" in a comment is no include\n");
	dir.write("src/track/Track.cpp", "  #  include \"viewport/Viewport.h\"\n#include \"Track.h\"\n");
	dir.write("src/track/Track.h", "#include \"roads/Road.h\"\n");
	dir.write("src/editor/Editor.cpp", "#include \"gui/ToolBar.h\"\n#include \"base/A.h\"\n");
	dir.write("src/extra/Thing.h", "\n");
	const std::vector<std::string> breaks = layerBreaks(fs::path(dir.path()) / "src");
	const std::vector<std::string> expected = {"base/B.h: commands/ICmd.h (the bottom layer includes only itself)",
		"track/Track.cpp: viewport/Viewport.h (upward)", "track/Track.cpp: Track.h (name it with its folder)",
		"extra: a folder in no layer"};
	EXPECT_EQ(breaks.size(), expected.size()) << lines(breaks);
	for (const std::string& line : expected)
		EXPECT_NE(std::find(breaks.begin(), breaks.end(), line), breaks.end()) << line << "\nfound:\n" << lines(breaks);

	dir.write("src/base/SceneIds.h", "const int MarkerBase = 0x3000;\n");
	dir.write("src/roads/Spline.cpp", "int id = 0x3000 + 3 * n;\nint colour = 0xFF00FF00;\nint x = 0x30001;\n");
	const std::vector<std::string> raw = rawSceneIds(fs::path(dir.path()) / "src");
	ASSERT_EQ(raw.size(), 1u) << lines(raw);
	EXPECT_EQ(raw[0], "roads/Spline.cpp:1: int id = 0x3000 + 3 * n;");
}
