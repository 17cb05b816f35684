/*
 * Drives CheckLineList through a scene the way the 3D view does: lines are placed click by click,
 * hidden by undo or removal, exported as numbered checks, saved and loaded back. The fixture owns
 * the scene and the list built on it, and its place() makes the calls in the order a line needs,
 * startCheckLine() and then nextPoint() twice. Results are read from the exported text, from the
 * list's entries and from the marker nodes under the scene root, so a line that left the list but
 * not the scene is noticed too.
 */
#include "RoadScene.h"

#include "base/SceneIds.h"
#include "roads/CheckLineList.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <sstream>

using namespace irr;
using core::vector3df;

namespace
{
class CheckLineTest : public ::testing::Test
{
protected:
	//! Places a whole checkline from a to b the way the 3D view does.
	void place(const vector3df& a, const vector3df& b)
	{
		// The pending line's first sphere comes from startCheckLine() and its second from the
		// first nextPoint(). The second nextPoint() finishes the line, and its null result means
		// there is no further sphere to place.
		list.startCheckLine()->setPosition(a);
		list.nextPoint()->setPosition(b);
		EXPECT_EQ(list.nextPoint(), nullptr);
	}
	std::string checks() const
	{
		std::ostringstream out;
		list.exportChecks(out);
		return out.str();
	}
	// Counts direct children of the root only, and only those with the ID MarkerBase. Hidden
	// spheres count as well, so this tells a line that is merely hidden from one whose nodes are
	// gone.
	u32 spheres() const
	{
		u32 n = 0;
		for (scene::ISceneNode* node : scene.root()->getChildren())
			n += node->getID() == SceneId::MarkerBase ? 1 : 0;
		return n;
	}
	// The list is built from the scene, so the scene must be declared first; it is then also
	// destroyed last.
	RoadScene scene;
	CheckLineList list{scene.scene()};
};
} // namespace

TEST_F(CheckLineTest, NoCheckLinesGiveTheLapLineAlone)
{
	EXPECT_EQ(checks(), "  <checks>\n    <check-lap kind=\"lap\" same-group=\"0\"/>\n  </checks>\n");
}

// The groups form a chain: the lap line is 0 and names 1, and the last line names 0 again. With a
// single line both ends of the chain meet in it.
TEST_F(CheckLineTest, OneCheckLineActivatesTheLapLine)
{
	place(vector3df(1, 2, 3), vector3df(4.5f, 0, -6));
	EXPECT_EQ(checks(), "  <checks>\n"
						"    <check-lap kind=\"lap\" same-group=\"0\" other-ids = \"1\" />\n"
						"    <check-line kind=\"activate\" other-ids=\"0\" p1=\"1 2 3\" "
						"p2=\"4.5 0 -6\" same-group=\"1\"/>\n"
						"  </checks>\n");
}

TEST_F(CheckLineTest, RemovedLinesTakeNoNumberAndAreNotSaved)
{
	TempDir dir;
	place(vector3df(0, 0, 0), vector3df(1, 0, 0));
	place(vector3df(0, 0, 5), vector3df(1, 0, 5));
	place(vector3df(0, 0, 9), vector3df(1, 0, 9));
	// The second of three lines is removed, named by its second sphere. The third then takes
	// number 2 and the first points to 2, so the chain has no gap.
	list.setRemoved(std::next(list.getLines().begin())->p2, true);
	EXPECT_EQ(checks(), "  <checks>\n"
						"    <check-lap kind=\"lap\" same-group=\"0\" other-ids = \"1\" />\n"
						"    <check-line kind=\"activate\" other-ids=\"2\" p1=\"0 0 0\" "
						"p2=\"1 0 0\" same-group=\"1\"/>\n"
						"    <check-line kind=\"activate\" other-ids=\"0\" p1=\"0 0 9\" "
						"p2=\"1 0 9\" same-group=\"2\"/>\n"
						"  </checks>\n");
	io::IWriteFile* out = scene.files()->createAndWriteFile((dir / "lines").c_str());
	list.save(out);
	// Dropping the last reference closes the file; the bytes must be on disk before they are read
	// back below.
	out->drop();
	const std::string bytes = TempDir::read(dir / "lines");
	// A count of four bytes, then 24 bytes a line: two points of three 4-byte floats. Two lines
	// are left, so 4 + 48 = 52.
	ASSERT_EQ(bytes.size(), 4u + 2u * 24u);
	// The length is passed because the count contains zero bytes, at which a plain C string would
	// end.
	EXPECT_EQ(bytes.substr(0, 4), std::string("\2\0\0\0", 4));

	io::IReadFile* in = scene.reader(bytes);
	ASSERT_TRUE(list.load(in));
	in->drop();
	EXPECT_EQ(list.getLines().size(), 2u);
	EXPECT_EQ(spheres(), 4u); // the old spheres left the scene
	EXPECT_EQ(list.getLines().back().p1->getPosition(), vector3df(0, 0, 9));
}

TEST_F(CheckLineTest, StartingANewLineDiscardsTheUndoneOnes)
{
	place(vector3df(0, 0, 0), vector3df(1, 0, 0));
	place(vector3df(0, 0, 5), vector3df(1, 0, 5));
	list.undoAdd();
	// An undone line stays in the list, inactive and hidden, so that redo can bring it back.
	EXPECT_FALSE(list.getLines().back().active);
	EXPECT_FALSE(list.getLines().back().p1->isVisible());
	// The pending line is not among getLines() until it is finished, so only the first line is
	// left to count.
	list.startCheckLine();
	EXPECT_EQ(list.getLines().size(), 1u);
	EXPECT_EQ(spheres(), 3u); // two of the first line, the new pending one
	// The undone line was thrown away when the new one was started, so there is nothing to redo.
	list.redoAdd();
	EXPECT_EQ(list.getLines().size(), 1u);
	EXPECT_NE(checks().find("same-group=\"1\""), std::string::npos);
	EXPECT_EQ(checks().find("same-group=\"2\""), std::string::npos);
}

TEST_F(CheckLineTest, ALineFinishedAfterAnUndoIsKeptAndTheUndoneOneGoes)
{
	// the user undoes the last line while the next one is being placed
	place(vector3df(0, 0, 0), vector3df(1, 0, 0));
	list.startCheckLine()->setPosition(vector3df(0, 0, 5));
	// Both spheres are in place, but the call that finishes the line is still to come when the
	// undo arrives. The undo therefore hits the finished line, not the pending one.
	list.nextPoint()->setPosition(vector3df(1, 0, 5));
	list.undoAdd();
	EXPECT_EQ(list.nextPoint(), nullptr);
	ASSERT_EQ(list.getLines().size(), 1u);
	EXPECT_TRUE(list.getLines().front().active);
	EXPECT_EQ(list.getLines().front().p1->getPosition(), vector3df(0, 0, 5));
	EXPECT_EQ(spheres(), 2u);
	EXPECT_EQ(checks(), "  <checks>\n"
						"    <check-lap kind=\"lap\" same-group=\"0\" other-ids = \"1\" />\n"
						"    <check-line kind=\"activate\" other-ids=\"0\" p1=\"0 0 5\" "
						"p2=\"1 0 5\" same-group=\"1\"/>\n"
						"  </checks>\n");
	// and its own undo takes it, not some other line
	list.undoAdd();
	EXPECT_FALSE(list.getLines().front().active);
	EXPECT_FALSE(list.getLines().front().p1->isVisible());
}

// Undo takes the last active line and redo the first inactive one, so the active lines always come
// before the undone ones.
TEST_F(CheckLineTest, UndoAndRedoWalkTheActivePrefix)
{
	place(vector3df(0, 0, 0), vector3df(1, 0, 0));
	place(vector3df(0, 0, 5), vector3df(1, 0, 5));
	list.undoAdd();
	list.undoAdd();
	list.undoAdd(); // the first is already undone: nothing changes
	EXPECT_FALSE(list.getLines().front().active);
	list.redoAdd();
	EXPECT_TRUE(list.getLines().front().active);
	EXPECT_TRUE(list.getLines().front().p2->isVisible());
	EXPECT_FALSE(list.getLines().back().active);
}

TEST_F(CheckLineTest, LeavingAfterOneClickLeavesNothing)
{
	list.startCheckLine();
	// The first click has fixed one sphere and brought up the second. Both belong to the pending
	// line, and removePending() must take both out of the scene.
	list.nextPoint();
	list.removePending();
	EXPECT_EQ(spheres(), 0u);
	EXPECT_TRUE(list.getLines().empty());
	EXPECT_EQ(list.nextPoint(), nullptr);
}

TEST_F(CheckLineTest, SetRemovedFindsLinesByEitherSphere)
{
	place(vector3df(0, 0, 0), vector3df(1, 0, 0));
	scene::ISceneNode* p1 = list.getLines().front().p1;
	EXPECT_TRUE(list.isCheckLineNode(p1));
	EXPECT_FALSE(list.isCheckLineNode(scene.root()));
	list.setRemoved(p1, true);
	EXPECT_FALSE(list.getLines().front().p2->isVisible());
	// Passing false would restore a line if one matched, so the flag still being set shows that no
	// line was touched.
	list.setRemoved(scene.root(), false); // no line's sphere: nothing happens
	EXPECT_TRUE(list.getLines().front().removed);
	list.setRemoved(list.getLines().front().p2, false);
	EXPECT_TRUE(p1->isVisible());
}

TEST_F(CheckLineTest, StoredCountsAreBoundedByWhatATrackCanUse)
{
	// every line costs two sphere nodes with meshes of their own (some 26 kB) for
	// 24 bytes of file: a small file must not make gigabytes of them
	struct Case
	{
		u32 count;
		bool loads;
	};
	for (const Case& c : {Case{1000, true}, Case{1001, false}})
	{
		Bytes b;
		b.u32(c.count);
		for (u32 i = 0; i < c.count; ++i)
			b.vec3(static_cast<f32>(i), 0, 0).vec3(static_cast<f32>(i), 0, 1);
		io::IReadFile* in = scene.reader(b.str());
		// The same list is used for both counts. The refused load of 1001 leaves it empty,
		// although it held 1000 lines before. The data for all 1001 lines is there, so it is the
		// count alone that is refused.
		EXPECT_EQ(list.load(in), c.loads) << c.count;
		in->drop();
		EXPECT_EQ(list.getLines().size(), c.loads ? c.count : 0u);
		EXPECT_EQ(spheres(), c.loads ? 2 * c.count : 0u);
	}
}

TEST_F(CheckLineTest, ADamagedRecordIsRefusedWithoutAllocating)
{
	// In order: a count far beyond the data, two lines announced with data for one, a file shorter
	// than the count itself, and then complete records holding a NaN and an infinity.
	for (const std::string& bytes :
		{Bytes().u32(0xFFFFFFFF).str(), Bytes().u32(2).vec3(0, 0, 0).vec3(1, 0, 0).str(),
			std::string("\1\0", 2),
			// places that are no places: the game would read "nan" in its scene file
			Bytes().u32(1).vec3(0, std::nanf(""), 0).vec3(1, 0, 0).str(),
			Bytes().u32(1).vec3(0, 0, 0).vec3(std::numeric_limits<f32>::infinity(), 0, 0).str()})
	{
		io::IReadFile* in = scene.reader(bytes);
		EXPECT_FALSE(list.load(in));
		in->drop();
		EXPECT_TRUE(list.getLines().empty());
	}
}
