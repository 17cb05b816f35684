// Every XML file the export writes is well-formed for every name a track file or a
// text box can hold, as the game's parser sees it: xmllint judges.
#include "TrackFileScene.h"

#include "base/XmlText.h"
#include "track/ExportText.h"
#include "track/TrackNames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace irr;
namespace fs = std::filesystem;

namespace
{
//! Every character XML can't hold as it is: C0, DEL and C1 (in UTF-8), between letters.
std::string controlCharacters()
{
	// The letters at both ends show whether text around the control characters survives. The loop
	// starts at 1 because a zero would end the name wherever it is passed as a C string.
	std::string out = "x";
	for (int c = 1; c < 0x20; ++c)
		out += static_cast<char>(c);
	out += '\x7f';
	// In UTF-8 the characters U+0080 to U+009F are the byte C2 followed by a byte equal to the
	// code, so c can be used as it is.
	for (int c = 0x80; c < 0xA0; ++c)
		out += std::string{'\xc2', static_cast<char>(c)};
	return out + "y";
}

//! The text as wide characters: UTF-8 decoded, or each byte a character when it is none.
core::stringw wide(const std::string& text)
{
	// Among the names of this test, only "caf\xe9" passes both conditions. Other names that XML
	// can't hold, such as half a UTF-16 pair, still go through the UTF-8 decoder.
	if (!XmlText::isAttributeText(text) && text.find('\xe9') != std::string::npos)
	{
		core::stringw out;
		// The loop variable has to be unsigned: a signed char would turn E9 into a negative number
		// and not into U+00E9.
		for (unsigned char c : text)
			out.append(static_cast<wchar_t>(c));
		return out;
	}
	return ExportText::wide(text);
}

//! xmllint's complaints about each XML file of the folder; empty when all are well-formed.
std::string lint(const std::string& folder, std::size_t* files)
{
	std::string complaints;
	*files = 0;
	for (const auto& entry : fs::directory_iterator(folder))
	{
		if (entry.path().extension() != ".xml")
			continue;
		// The count lets the caller tell "no complaints" from "no files looked at", which would
		// both give an empty string.
		++*files;
		// The output ends in .txt, so the extension test above would skip it if the iteration came
		// across it.
		const std::string out = folder + "/lint.txt";
		const std::string command = "xmllint --noout '" + entry.path().string() + "' > '" + out + "' 2>&1";
		if (std::system(command.c_str()) != 0)
			complaints += entry.path().filename().string() + ": " + TempDir::read(out);
		fs::remove(out);
	}
	return complaints;
}

class ExportXml : public ::testing::Test
{
protected:
	// EXPECT is used since gtest's ASSERT macros return from the function, which a constructor
	// doesn't allow. Without this check a missing xmllint would look like a malformed file.
	ExportXml() { EXPECT_EQ(std::system("xmllint --version > /dev/null 2>&1"), 0) << "xmllint is needed"; }
	TrackFileScene s;
};
} // namespace

TEST_F(ExportXml, EveryFileIsWellFormedForEveryName)
{
	const struct
	{
		const char* what;
		std::string name;
	} cases[] = {
		{"XML specials", "a&b<c>\"d'e;&amp;"},
		{"non-ASCII", "Caf\xc3\xa9 \xc3\x9cn\xc3\xaf" "c\xc3\xb8" "d\xc3\xa9 \xe4\xb8\xad\xe6\x96\x87"},
		{"emoji", "Flag \xf0\x9f\x8f\x81 Loop"},
		{"every control character", controlCharacters()},
		{"a vertical tab", "a\x0b" "b"},
		{"bytes that are not UTF-8", "caf\xe9"},
		{"half a UTF-16 pair in UTF-8", "a\xed\xa0\x80" "b"},
		{"a noncharacter", "a\xef\xbf\xbe" "b"},
		{"199 characters", std::string(199, 'n')},
		{"199 characters beyond ASCII", [] {
			 std::string s;
			 for (int i = 0; i < 199; ++i)
				 s += "\xc3\xa9";
			 return s;
		 }()},
	};
	video::IVideoDriver* driver = s.device()->getVideoDriver();
	video::IImage* image = driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(4, 4));
	image->fill(video::SColor(255, 200, 100, 50));
	int n = 0;
	for (const auto& c : cases)
	{
		Track track(s.scene(), 10.f, 10.f);
		track.fileName = ("names" + std::to_string(n++)).c_str();
		track.name = wide(c.name);
		track.designer = wide(c.name);
		track.setMusic(c.name.c_str());
		track.gravityRoads = true;
		video::ITexture* texture = driver->addTexture((c.name + ".png").c_str(), image);
		ASSERT_TRUE(texture) << c.what;
		track.getTerrain()->getMaterial(0).setTexture(2, texture);
		RoadBase* road = track.createRoad(SplineKind::CatmullRom, "road");
		road->getSpline()->addControlPoint(core::vector3df(0, 0, 0), core::vector3df(0, 1, 0));
		road->getSpline()->addControlPoint(core::vector3df(10, 0, 0), core::vector3df(0, 1, 0));
		static_cast<Road*>(road)->notify(texture);
		for (int p = 0; p < 2; ++p)
			track.getDriveLine()->getSpline()->addControlPoint(core::vector3df(5.f * p, 0, 0), core::vector3df(0, 1, 0));
		track.getDriveLine()->refresh();
		track.getSky()->setSlot(1);
		track.getSky()->notify(texture);
		const std::string model = "library/" + c.name + "/boulder.b3d";
		s.addModel(model.c_str());
		s.place(track, model.c_str(), core::vector3df(1, 0, 1));
		s.addCheckLine(track, core::vector3df(1, 0, 0), core::vector3df(1, 0, 5));

		const TrackReport report = track.exportTrack(s.tracksDir().c_str(), s.mapsDir().c_str());
		const std::string message = TrackFileScene::core_string(report.message);
		std::size_t files = 0;
		EXPECT_EQ(lint(s.tracksDir() + track.fileName.c_str(), &files), "") << c.what;
		if (XmlText::isAttributeText(c.name))
		{
			EXPECT_TRUE(report.ok) << c.what << ": " << message;
			EXPECT_EQ(files, 5u) << c.what;
		}
		else
		{
			// a file name that XML can't hold would name another file in the game
			EXPECT_FALSE(report.ok) << c.what;
			EXPECT_EQ(message.rfind("Export failed: ", 0), 0u) << c.what << ": " << message;
			EXPECT_NE(message.find("holds characters XML can't hold"), std::string::npos) << c.what << ": " << message;
			EXPECT_GE(files, 2u) << c.what << ": the drive line's files hold no names";
		}
		track.removeSceneNodes();
		resetObjectIds();
	}
	image->drop();
}

TEST_F(ExportXml, TheTrackPropertiesAreWellFormedForEachControlCharacter)
{
	TempDir dir;
	for (u32 c = 1; c < 0xA0; ++c)
	{
		// Printable ASCII is left out. What remains is 1 to 0x1F and 0x7F to 0x9F, 64 characters
		// in all.
		if (c >= 0x20 && c < 0x7F)
			continue;
		const wchar_t name[] = {L'a', static_cast<wchar_t>(c), L'b', 0};
		const std::string path = dir / "track.xml";
		// The stream is a temporary and is closed at the end of this statement, so xmllint reads a
		// complete file. Opening it again in the next round replaces the old contents.
		std::ofstream(path, std::ios::binary) << ExportText::trackProperties(name, name, "Origin.music");
		std::size_t files = 0;
		EXPECT_EQ(lint(dir.path(), &files), "") << "U+" << std::hex << c;
		EXPECT_EQ(files, 1u);
		// Tab, line feed and carriage return separate words and become a space. The other control
		// characters vanish, so the letters join.
		const std::string expected = c == '\t' || c == '\n' || c == '\r' ? "a b" : "ab";
		EXPECT_EQ(core::stringc(TrackNames::displayName(name)).c_str(), expected) << "U+" << std::hex << c;
	}
}
