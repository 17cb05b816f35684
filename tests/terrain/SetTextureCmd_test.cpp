// The ground-texture and sky-face commands on the null device: a change is applied
// once, undo gives back exactly what was saved before, redo what was saved after.
#include "terrain/SetGroundTextureCmd.h"
#include "terrain/SetSkyTextureCmd.h"
#include "terrain/Sky.h"
#include "terrain/Terrain.h"

#include "NullDeviceTest.h"
#include "TerrainFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace irr;
using terrain_fixture::appendName;

namespace
{
class SetTextureCmdTest : public NullDeviceTest
{
protected:
	SetTextureCmdTest()
	{
		terrain_fixture::makeTextures(device(), dir);
	}

	video::ITexture* texture(const char* name) const { return driver()->getTexture(name); }

	//! The part's record of the track file.
	template <typename T> std::string saved(T& part)
	{
		std::vector<char> buffer(6 << 20);
		io::IWriteFile* file = files()->createMemoryWriteFile(buffer.data(),
			static_cast<s32>(buffer.size()), "mem");
		EXPECT_TRUE(part.save(file));
		const std::string bytes(buffer.data(), static_cast<std::size_t>(file->getPos()));
		file->drop();
		return bytes;
	}

	//! Undo and redo twice over, each time comparing the saved record with the one
	//! before the change or after it.
	template <typename T> void expectExactSteps(T& part, ICmd& cmd, const std::string& before)
	{
		const std::string after = saved(part);
		ASSERT_NE(after, before) << "the change is applied when the command comes back";
		for (int round = 0; round < 2; ++round)
		{
			cmd.undo();
			EXPECT_EQ(saved(part), before) << round;
			cmd.redo();
			EXPECT_EQ(saved(part), after) << round;
		}
	}

	TempDir dir;
};
} // namespace

TEST_F(SetTextureCmdTest, AGroundTypeGetsItsTextureAndGivesBackTheOldOne)
{
	Terrain* terrain = new Terrain(root(), scene(), 1, 20.f, 20.f, 11, 11);
	terrain->drop();
	const std::string before = saved(*terrain);
	std::unique_ptr<ICmd> cmd = SetGroundTextureCmd::change(terrain, 3, texture("other.jpg"));
	ASSERT_NE(cmd, nullptr);
	EXPECT_EQ(terrain->getGroundTexture(3), texture("other.jpg"));
	EXPECT_NE(terrain->getGroundTexture(2), texture("other.jpg")) << "the other ground types keep theirs";
	expectExactSteps(*terrain, *cmd, before);

	// nothing to undo: the texture it has, or a layer of the splat map or beyond the ground types
	EXPECT_EQ(SetGroundTextureCmd::change(terrain, 3, texture("other.jpg")), nullptr);
	video::ITexture* splat = terrain->getMaterial(0).getTexture(0);
	for (s32 layer : {0, 1, 6, -1})
	{
		EXPECT_EQ(SetGroundTextureCmd::change(terrain, layer, texture("dirt.jpg")), nullptr) << layer;
		EXPECT_EQ(terrain->getMaterial(0).getTexture(0), splat) << layer;
	}
	EXPECT_EQ(SetGroundTextureCmd::change(nullptr, 3, texture("dirt.jpg")), nullptr);
}

TEST_F(SetTextureCmdTest, ASkyFaceGetsItsTextureAndGivesBackTheOldOneNameAndAll)
{
	// face 3 names a texture the data folder lacks: the name is kept to be saved
	std::string record;
	for (const char* name : {"summersky_t.jpg", "summersky_b.jpg", "gone.jpg", "summersky_e.jpg", "summersky_n.jpg",
			 "summersky_s.jpg"})
		appendName(record, name);
	io::IReadFile* file = files()->createMemoryReadFile(record.data(),
		static_cast<s32>(record.size()), "sky", false);
	Sky sky(scene(), file);
	file->drop();
	ASSERT_TRUE(sky.isValid());
	ASSERT_EQ(sky.getTexture(3), nullptr);

	for (s32 face : {3, 6})
	{
		SCOPED_TRACE(face);
		const std::string before = saved(sky);
		sky.setVisible(face == 6);
		std::unique_ptr<ICmd> cmd = SetSkyTextureCmd::change(&sky, face, texture("other.jpg"));
		ASSERT_NE(cmd, nullptr);
		EXPECT_EQ(sky.getTexture(face), texture("other.jpg"));
		expectExactSteps(sky, *cmd, before);
		EXPECT_EQ(sky.getNode()->isVisible(), face == 6) << "the sky stays as shown or hidden as it was";
		cmd->undo();
	}
	EXPECT_EQ(sky.getTextureName(3), "gone.jpg");
	EXPECT_EQ(SetSkyTextureCmd::change(&sky, 1, texture("summersky_t.jpg")), nullptr) << "the texture it has";
	for (s32 face : {0, 7})
		EXPECT_EQ(SetSkyTextureCmd::change(&sky, face, texture("other.jpg")), nullptr) << face;
}
