// Road, drive-line, spline and checkline records tell their caller when the disk
// took fewer bytes than they wrote.
#include "RoadScene.h"

#include "roads/CheckLineList.h"
#include "roads/DriveLine.h"
#include "roads/Road.h"
#include "roads/CatmullRom.h"
#include "track/MemoryWriteFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace irr;
using core::vector3df;

namespace
{
//! A disk with room for `room` bytes: a write past it stores what fits and says so.
class FullDisk : public io::IWriteFile
{
public:
	explicit FullDisk(std::size_t room) : Room(room) {}

	s32 write(const void* buffer, u32 size) override
	{
		// The bytes stored never exceed Room, so the subtraction cannot wrap. With room for 10 and
		// 8 stored, a write of 4 stores 2 and returns 2.
		const std::size_t taken = std::min<std::size_t>(size, Room - Bytes.size());
		Bytes.append(static_cast<const char*>(buffer), taken);
		return static_cast<s32>(taken);
	}
	bool seek(long, bool) override { return false; }
	long getPos() const override { return static_cast<long>(Bytes.size()); }
	const io::path& getFileName() const override { return Name; }

	std::string Bytes;

private:
	std::size_t Room;
	io::path Name = "full";
};

class RecordWrite : public ::testing::Test
{
protected:
	CatmullRom* spline(u32 points)
	{
		CatmullRom* s = new CatmullRom(scene.root(), scene.scene(), 0);
		s->drop();
		for (u32 i = 0; i < points; ++i)
			s->addControlPoint(vector3df(10.f * i, 0, 0), vector3df(0, 1, 0));
		return s;
	}
	RoadScene scene;
};
} // namespace

TEST_F(RecordWrite, EveryRecordReportsAWriteThatFellShort)
{
	Road* road = new Road(scene.root(), scene.scene(), 0, spline(3), "Road");
	road->drop();
	DriveLine* line = new DriveLine(scene.root(), scene.scene(), 0, spline(2), "DriveLine");
	line->drop();
	// Road and drive line each have a spline of their own; this one belongs to neither, so that a
	// spline record is also tested by itself.
	Spline* alone = spline(4);
	CheckLineList lines(scene.scene());
	lines.startCheckLine()->setPosition(vector3df(1, 0, 0));
	lines.nextPoint()->setPosition(vector3df(2, 0, 0));
	lines.nextPoint();

	const struct
	{
		const char* what;
		std::function<bool(io::IWriteFile*)> save;
	} records[] = {
		{"road", [&](io::IWriteFile* f) { return road->save(f); }},
		{"drive line", [&](io::IWriteFile* f) { return line->save(f); }},
		{"spline", [&](io::IWriteFile* f) { return alone->save(f); }},
		{"checklines", [&](io::IWriteFile* f) { return lines.save(f); }},
	};
	for (const auto& record : records)
	{
		MemoryWriteFile whole("whole");
		ASSERT_TRUE(record.save(&whole)) << record.what;
		const std::size_t size = whole.bytes().size();
		// The four sizes fail at different places: at the first byte, just after it, midway, and
		// at the very last byte. The last one catches a save that checks its early writes but
		// ignores the result of its final one.
		for (std::size_t room : {std::size_t(0), std::size_t(1), size / 2, size - 1})
		{
			FullDisk disk(room);
			EXPECT_FALSE(record.save(&disk)) << record.what << " with room for " << room << " of " << size;
		}
		// A disk of exactly the right size has to succeed, which shows that the failures above
		// come from the missing room. Equal bytes also show that the failed saves left the object
		// unchanged.
		FullDisk enough(size);
		EXPECT_TRUE(record.save(&enough)) << record.what;
		EXPECT_EQ(enough.Bytes, whole.bytes()) << record.what;
	}
}

TEST_F(RecordWrite, ARoadWithoutItsSplineWritesNothingAndSaysSo)
{
	Road* road = new Road(scene.root(), scene.scene(), 0, spline(2), "Road");
	// The extra reference keeps the road alive once removeWithSpline() has taken it out of the
	// scene, so save() can still be called on it. The drop() at the end of the test gives it back.
	road->grab();
	road->drop();
	road->removeWithSpline();
	MemoryWriteFile file("road");
	EXPECT_FALSE(road->save(&file));
	EXPECT_TRUE(file.bytes().empty());
	road->drop();
}
