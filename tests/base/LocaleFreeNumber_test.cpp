#include "base/LocaleFreeNumber.h"
#include "gui/TerrainPanel.h"
#include "terrain/TerrainShader.h"

#include "CommaLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

// After one of the engine's file dialogs has listed a folder, the process runs in
// the desktop's locale; on a German desktop "2.5" is then two and a half only to
// those who read it without the locale.
TEST(LocaleFreeNumber, ReadsAPointUnderADecimalCommaLocale)
{
	CommaLocale comma;
	ASSERT_TRUE(comma.active()) << comma.why();
	// the premise: the C library's own reading now stops at the point
	ASSERT_EQ(std::atof("2.5"), 2.0);

	const struct
	{
		const char* text;
		double value;
	} cases[] = {{"2.5", 2.5}, {"  -0.75", -0.75}, {"+1.5e2", 150.0}, {"1,5", 1.0}, {"", 0.0}, {"x", 0.0}};
	for (const auto& c : cases)
		EXPECT_DOUBLE_EQ(LocaleFreeNumber::parse(c.text), c.value) << c.text;
	EXPECT_EQ(LocaleFreeNumber::parse(nullptr), 0.0);
	// the terrain panel's Min and Max boxes read the same way
	EXPECT_FLOAT_EQ(TerrainPanel::parseLimit(L"2.5"), 2.5f);
	EXPECT_FLOAT_EQ(TerrainPanel::parseLimit(L"-12.25"), -12.25f);
}

TEST(LocaleFreeNumber, TheTerrainShaderIsTheSameUnderADecimalCommaLocale)
{
	const std::string plain = TerrainShader::fragmentSource();
	CommaLocale comma;
	ASSERT_TRUE(comma.active()) << comma.why();
	const std::string underComma = TerrainShader::fragmentSource();
	// "0,450" would not compile, and the ground would lose its textures
	EXPECT_FALSE(std::regex_search(underComma, std::regex("[0-9],[0-9]"))) << underComma;
	EXPECT_EQ(underComma, plain);
}
