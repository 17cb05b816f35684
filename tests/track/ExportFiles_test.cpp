// The files of the export that don't need a track: materials.xml and track.xml,
// the copies of static objects, and the in-memory file the mesh is written to.
#include "track/ExportText.h"
#include "track/MemoryWriteFile.h"
#include "track/ModelCopy.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>
#include <filesystem>

using namespace irr;

namespace
{
// The order counts: these four names become splatting-texture-1 to splatting-texture-4 in the line
// below.
const core::stringc Ground[4] = {"dirt.jpg", "grass2.jpg", "rock_brown.jpg", "sand2.jpg"};
const char* const SplatLine = "  <material name=\"splatt.png\" shader=\"splatting\""
	" splatting-texture-1=\"dirt.jpg\" splatting-texture-2=\"grass2.jpg\""
	" splatting-texture-3=\"rock_brown.jpg\" splatting-texture-4=\"sand2.jpg\"/>\n";
} // namespace

TEST(ExportText, MaterialsHaveThreeLinesWithoutGravityRoads)
{
	// With the gravity flag off the road textures are passed all the same, so the test shows that
	// the flag decides and not an empty list.
	EXPECT_EQ(ExportText::materials(Ground, false, {"asphalt.jpg", "stone.jpg"}),
		std::string("<materials>\n") + SplatLine + "</materials>\n");
}

TEST(ExportText, GravityRoadsAddOneLinePerTexturedRoad)
{
	// The empty name stands for a road without a texture and must give no line. The last name
	// holds an ampersand and a quote, which would break the attribute if they were written
	// unescaped.
	EXPECT_EQ(ExportText::materials(Ground, true, {"asphalt.jpg", "", "a&\"b.jpg"}),
		std::string("<materials>\n") + SplatLine
			+ "  <material name=\"asphalt.jpg\" has-gravity=\"yes\" />\n"
			  "  <material name=\"a&amp;&quot;b.jpg\" has-gravity=\"yes\" />\n"
			  "</materials>\n");
}

TEST(ExportText, TrackPropertiesAreUtf8WithoutAByteOrderMark)
{
	// é, the euro sign and a letter beyond 16 bits, as typed and as read from a track file
	const wchar_t typed[] = {L'P', 0xE9, 0x20AC, 0x1F3C1, 0};
	// The last two units are one UTF-16 pair: 0xD83C gives 0x3C << 10 = 0xF000 and 0xDFC1 gives
	// 0x3C1, which with 0x10000 make 0x1F3C1. Both spellings must therefore end in the same four
	// bytes, f0 9f 8f 81.
	const wchar_t fromFile[] = {L'P', 0xE9, 0x20AC, 0xD83C, 0xDFC1, 0};
	const std::string utf8 = "P\xc3\xa9\xe2\x82\xac\xf0\x9f\x8f\x81";
	EXPECT_EQ(ExportText::utf8(typed), utf8);
	EXPECT_EQ(ExportText::utf8(fromFile), utf8);

	const std::string text = ExportText::trackProperties(typed, L"Ann & \"Bo\"", "Origin.music");
	EXPECT_EQ(text,
		"<track  name           = \"" + utf8 + "\"\n"
		"        version        = \"6\"\n"
		"        groups         = \"made-by-VDL-TE\"\n"
		"        designer       = \"Ann &amp; &quot;Bo&quot;\"\n"
		"        music          = \"Origin.music\"\n"
		"        screenshot     = \"screenshot.jpg\"\n"
		"        smooth-normals = \"true\"\n"
		"        default-number-of-laps = \"3\"\n"
		"        reverse        = \"Y\"\n"
		"        bloom          = \"Y\"\n"
		"        bloom-threshold = \"0.75\"\n"
		"        clouds         = \"N\"\n"
		"        shadows        = \"Y\"\n>\n"
		"</track>\n");
}

TEST(ExportText, NumbersAreWrittenAsATextStreamWritesFloats)
{
	EXPECT_EQ(ExportText::numbers(core::vector3df(1.5f, 0.f, -2.f)), "1.5 0 -2");
	// A text stream keeps six significant digits by default, so 1234567 is rounded to 1.23457 and
	// takes an exponent. The same rounding hides that 0.1f isn't exactly a tenth.
	EXPECT_EQ(ExportText::number(1234567.f), "1.23457e+06");
	EXPECT_EQ(ExportText::number(0.1f), "0.1");
}

TEST(ModelCopy, OnlyPathsInsideTheObjFolderAreCopied)
{
	const struct
	{
		const char* path;
		bool inside;
	} cases[] = {
		{"obj/rock.b3d", true},
		{"obj/rocks/granite.b3d", true},
		{"obj/../../../etc/passwd", false},
		{"obj/rocks/../../x", false},
		{"obj/./rock.b3d", false},
		{"obj//rock.b3d", false},
		{"obj/", false},
		{"obj", false},
		{"/obj/rock.b3d", false},
		{"models/banana.b3d", false},
		{"obj/a\\..\\..\\b", false},
	};
	for (const auto& c : cases)
		EXPECT_EQ(ModelCopy::isInsideObjFolder(c.path), c.inside) << c.path;
}

TEST(ModelCopy, CopiesTheFileBesideTheSceneAndRefusesEscapes)
{
	TempDir dir;
	dir.write("editor/obj/rock.b3d", "rock model");
	// This file really exists where "obj/../../secret" leads from the editor folder, so the
	// refusal further down can't come from a missing source.
	dir.write("secret", "not for sharing");
	const std::string folder = dir.mkdir("tracks/mytrack");
	std::string error;
	EXPECT_TRUE(ModelCopy::copy(dir / "editor", "obj/rock.b3d", folder, &error)) << error;
	// The copy lies directly in the track's folder: the "obj/" part of the name isn't repeated
	// there.
	EXPECT_EQ(TempDir::read(folder + "/rock.b3d"), "rock model");

	EXPECT_FALSE(ModelCopy::copy(dir / "editor", "obj/../../secret", folder, &error));
	EXPECT_NE(error.find("refused"), std::string::npos) << error;
	EXPECT_FALSE(TempDir::exists(folder + "/secret"));

	// A path of the right form whose file is missing also fails, and the error has to name the
	// path so that the user can find the object.
	EXPECT_FALSE(ModelCopy::copy(dir / "editor", "obj/missing.b3d", folder, &error));
	EXPECT_NE(error.find("obj/missing.b3d"), std::string::npos) << error;
}

TEST(ModelCopy, AFailingWriteIsReportedAndLeavesNoPartialFile)
{
	TempDir dir;
	// The 256 KiB source has to be written before the size limit is set, as the limit holds for
	// every file this process writes.
	dir.write("editor/obj/big.b3d", std::string(256 << 10, 'x'));
	const std::string folder = dir.mkdir("tracks/mytrack");
	// By default this signal ends the process when a write passes the limit. Ignored, it lets the
	// write fail with EFBIG instead, whose text "File too large" is looked for below.
	std::signal(SIGXFSZ, SIG_IGN);
	// 64 KiB is a quarter of the model, so the copy starts well and fails on the way. That is the
	// case in which a partial file could stay behind.
	const rlimit limit = {64 << 10, 64 << 10};
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
	std::string error;
	EXPECT_FALSE(ModelCopy::copy(dir / "editor", "obj/big.b3d", folder, &error));
	EXPECT_NE(error.find("File too large"), std::string::npos) << error;
	EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(MemoryWriteFile, PatchesEarlierBytesAndGrowsAtTheEnd)
{
	MemoryWriteFile file("mesh.b3d");
	// The length is given because the text holds zero bytes: 4 letters, 4 zeros to patch later and
	// 4 letters make 12.
	EXPECT_EQ(file.write("BB3D\0\0\0\0tail", 12), 12);
	EXPECT_TRUE(file.seek(4));
	EXPECT_EQ(file.write("\x08\0\0\0", 4), 4);
	// A relative seek by 0 moves nothing. The position is 8 because the patch began at 4 and wrote
	// 4 bytes, over the old ones and not between them.
	EXPECT_TRUE(file.seek(0, true));
	EXPECT_EQ(file.getPos(), 8);
	// The file holds 12 bytes. Position 12 is its end and may be written to, while 13 would leave
	// a gap and is refused.
	EXPECT_FALSE(file.seek(13));
	EXPECT_TRUE(file.seek(12));
	EXPECT_EQ(file.write("!", 1), 1);
	EXPECT_EQ(file.bytes(), std::string("BB3D\x08\0\0\0tail!", 13));
}
