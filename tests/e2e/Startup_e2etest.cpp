#include "EditorSession.h"

#include <gtest/gtest.h>

#include "editor/XmlElements.h"

using irr::video::SColor;

namespace
{
std::string configText(const std::string& dataDir, int w, int h)
{
	return "<config>\n  <data_dir path=\"" + dataDir + "\" />\n  <res x=\"" + std::to_string(w)
		+ "\" y=\"" + std::to_string(h) + "\" />\n</config>\n";
}
} // namespace

TEST(Startup, OpensTheConfiguredWindowAndWritesItsSizeOnClose)
{
	EditorSession s;
	const std::string data = s.makeDataDir();
	s.writeConfig(configText(data, 800, 600));
	s.start();
	ASSERT_TRUE(s.waitForWindow()) << s.stderrText();
	EXPECT_EQ(s.windowSize(), irr::core::dimension2du(800, 600));
	s.closeWindow();
	EXPECT_EQ(s.waitForExit(), 0) << s.stderrText();

	XmlElements xml;
	ASSERT_TRUE(xml.readFile(s.home() + "/.vdl-te/config.xml"));
	bool sawRes = false;
	for (const auto& e : xml.elements())
		if (e.name == "res")
		{
			sawRes = true;
			EXPECT_EQ(e.attribute("x"), "800");
			EXPECT_EQ(e.attribute("y"), "600");
		}
	EXPECT_TRUE(sawRes);
}
