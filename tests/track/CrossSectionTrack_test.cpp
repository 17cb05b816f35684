// Outlines reshaped in the cross-section editor, through the track file and the export.
#include "TrackFileScene.h"

#include "B3DFile.h"
#include "roads/CrossSectionEditor.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace irr;
using core::vector2df;

namespace
{
class CrossSectionTrack : public ::testing::Test
{
protected:
	CrossSectionTrack()
	{
		editor.reset(new CrossSectionEditor(s.scene()));
	}

	//! A track with one road of four points, its outline reshaped point by point.
	std::unique_ptr<Track> trackWithOutline(vector2df (*place)(u32 i))
	{
		std::unique_ptr<Track> track(new Track(s.scene(), 50.f, 50.f));
		track->fileName = "shaped";
		Road* road = static_cast<Road*>(track->createRoad(SplineKind::CatmullRom, "shaped"));
		for (int p = 0; p < 4; ++p)
			road->getSpline()->addControlPoint(core::vector3df(5.f + 10.f * p, 1.f, 20.f),
				core::vector3df(0, 1, 0));
		road->refresh();
		editor->openFor(road);
		for (u32 i = 0; i < editor->getPointCount(); ++i)
			editor->getNode(i)->setPosition(
				core::vector3df(place(i).X + CrossSectionEditor::CentreX, place(i).Y, 0.f));
		editor->close(true);
		return track;
	}

	TrackFileScene s;
	std::unique_ptr<CrossSectionEditor> editor;
};

bool finite(const float* values, int count)
{
	for (int i = 0; i < count; ++i)
		if (!std::isfinite(values[i]))
			return false;
	return true;
}

// Finds the letters anywhere, so a word such as "info" would count too; names used in the test's
// track must stay clear of them.
bool mentionsNaN(const std::string& text)
{
	for (const char* word : {"nan", "NaN", "inf"})
		if (text.find(word) != std::string::npos)
			return true;
	return false;
}
} // namespace

TEST_F(CrossSectionTrack, DegenerateOutlinesSaveLoadAndExportWithoutNaN)
{
	// The first shape leaves edges of no length, where dividing by the length would give NaN. In
	// the second, x flips between -1 and 1 while y runs through -1, 0, 1, so the twelve points
	// visit six places twice and the edges cross.
	const struct
	{
		const char* name;
		vector2df (*place)(u32 i);
	} shapes[] = {
		{"every point on one spot", [](u32) { return vector2df(0.25f, -0.5f); }},
		{"points crossing",
			[](u32 i) { return vector2df(i % 2 ? 1.f : -1.f, static_cast<f32>(i % 3) - 1.f); }},
	};
	for (const auto& shape : shapes)
	{
		SCOPED_TRACE(shape.name);
		std::unique_ptr<Track> track = trackWithOutline(shape.place);
		// Index 1, as the track lists another road ahead of the one created here. The reference
		// points into the track and must not be used once that is closed below.
		const core::array<vector2df>& outline = static_cast<Road*>(track->getRoads()[1])->getCrossSection();
		ASSERT_EQ(outline.size(), 12u);
		for (u32 i = 0; i < 12; ++i)
			EXPECT_EQ(outline[i], shape.place(i));
		s.saved(*track);
		s.close(track);

		TrackReport report;
		std::unique_ptr<Track> loaded = s.load(s.mapsDir() + "/shaped", report);
		ASSERT_TRUE(loaded->isValid()) << TrackFileScene::core_string(report.message);
		ASSERT_EQ(loaded->getRoads().size(), 2u);
		Road* road = static_cast<Road*>(loaded->getRoads()[1]);
		ASSERT_EQ(road->getCrossSection().size(), 12u);
		for (u32 i = 0; i < 12; ++i)
			EXPECT_EQ(road->getCrossSection()[i], shape.place(i)) << "the outline comes back as it was saved";
		road->refresh();

		const TrackReport exported = loaded->exportTrack(s.tracksDir().c_str(), s.mapsDir().c_str());
		EXPECT_TRUE(exported.ok) << TrackFileScene::core_string(exported.message);
		B3DFile b3d;
		ASSERT_TRUE(b3d.read(s.tracksDir() + "shaped/track.b3d")) << b3d.error;
		ASSERT_EQ(b3d.nodes.size(), 2u) << "the terrain and the road";
		const B3DFile::Node& mesh = b3d.nodes[1];
		EXPECT_EQ(mesh.vertices.size(), road->getMeshBuffer()->getVertexCount());
		// ASSERT stops at the first bad vertex, where EXPECT could report the whole mesh.
		for (const B3DFile::Vertex& v : mesh.vertices)
			ASSERT_TRUE(finite(v.pos, 3) && finite(v.normal, 3) && finite(v.uv, 2) && finite(v.uv2, 2));
		for (const char* file : {"scene.xml", "track.xml", "materials.xml"})
		{
			ASSERT_TRUE(TempDir::exists(s.tracksDir() + "shaped/" + file)) << file;
			EXPECT_FALSE(mentionsNaN(TempDir::read(s.tracksDir() + "shaped/" + file))) << file;
		}
		s.close(loaded);
	}
}
