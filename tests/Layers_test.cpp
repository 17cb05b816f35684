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

//! An include line; its first group is the included path.
const std::regex& includeLine()
{
	static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]*)[">])");
	return include;
}

//! One line per include that breaks the rule, "file: include", for the failure message.
std::vector<std::string> layerBreaks(const fs::path& src)
{
	std::vector<std::string> breaks;
	const std::regex& include = includeLine();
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

//! The tools of the 3D view, and what it hands out to them: they reach the view
//! through the small interfaces it implements, never through the whole of it.
bool isToolOfTheView(const fs::path& file)
{
	const std::string stem = file.stem().string();
	const std::string tool = "Tool";
	return (stem.size() > tool.size() && stem.compare(stem.size() - tool.size(), tool.size(), tool) == 0)
		|| stem == "ObjectScatter" || stem == "Selection";
}

//! One line per file of src/viewport/ that is a tool of the view and includes the
//! view's own header, "file: include".
std::vector<std::string> toolsIncludingTheView(const fs::path& src)
{
	std::vector<std::string> found;
	const fs::path folder = src / "viewport";
	if (!fs::is_directory(folder))
		return found;
	const std::regex& include = includeLine();
	for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder))
	{
		if (!file.is_regular_file() || !isToolOfTheView(file.path()))
			continue;
		std::ifstream in(file.path());
		std::string line;
		while (std::getline(in, line))
		{
			std::smatch m;
			if (std::regex_search(line, m, include) && m[1] == "viewport/Viewport.h")
				found.push_back(fs::relative(file.path(), src).string() + ": " + m[1].str());
		}
	}
	return found;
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

TEST(Layers, NoToolOfTheViewIncludesTheView)
{
	const fs::path src = fs::path(VTE_SOURCE_DIR) / "src";
	ASSERT_TRUE(fs::is_regular_file(src / "viewport" / "Viewport.h"));
	const std::vector<std::string> found = toolsIncludingTheView(src);
	EXPECT_TRUE(found.empty()) << lines(found);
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

	// the view itself and its other parts may include it; a tool, the scatter and the
	// selection may not, however the include is spelt
	dir.write("src/viewport/Viewport.cpp", "#include \"viewport/Viewport.h\"\n");
	dir.write("src/viewport/ViewportRoads.cpp", "#include \"viewport/Viewport.h\"\n");
	dir.write("src/viewport/ThingTool.cpp", "#include \"viewport/ThingTool.h\"\n #  include <viewport/Viewport.h>\n");
	dir.write("src/viewport/ThingTool.h", "#include \"viewport/IToolHost.h\"\n// #include \"viewport/Viewport.h\"\n");
	dir.write("src/viewport/Selection.h", "#include \"viewport/Viewport.h\"\n");
	dir.write("src/viewport/ObjectScatter.cpp", "#include \"viewport/IToolHost.h\"\n");
	const std::vector<std::string> tools = toolsIncludingTheView(fs::path(dir.path()) / "src");
	const std::vector<std::string> expectedTools = {"viewport/ThingTool.cpp: viewport/Viewport.h",
		"viewport/Selection.h: viewport/Viewport.h"};
	EXPECT_EQ(tools.size(), expectedTools.size()) << lines(tools);
	for (const std::string& line : expectedTools)
		EXPECT_NE(std::find(tools.begin(), tools.end(), line), tools.end()) << line << "\nfound:\n" << lines(tools);
}
