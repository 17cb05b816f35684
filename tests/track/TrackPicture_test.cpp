// On a driver that can't draw into a texture (the null driver) the export makes no
// picture: the rest of the folder is written and the report is as it was.
#include "TrackFileScene.h"

#include "track/TrackPicture.h"

#include <gtest/gtest.h>

using namespace irr;

TEST(TrackPictureNull, NoPictureIsMadeAndTheErrorStreamSaysSo)
{
	TrackFileScene s;
	Track track(s.scene(), 50.f, 50.f);
	track.fileName = "unpictured";
	EXPECT_FALSE(TrackPicture(track).possible());

	testing::internal::CaptureStderr();
	const TrackReport report = track.exportTrack(s.tracksDir().c_str(), s.mapsDir().c_str());
	const std::string said = testing::internal::GetCapturedStderr();
	EXPECT_TRUE(report.ok) << TrackFileScene::core_string(report.message);
	EXPECT_EQ(TrackFileScene::core_string(report.message).find(TrackPicture::FileName), std::string::npos);
	EXPECT_NE(said.find("No screenshot.jpg made"), std::string::npos) << said;
	const std::string folder = s.tracksDir() + "unpictured/";
	EXPECT_TRUE(TempDir::exists(folder + "track.xml"));
	EXPECT_FALSE(TempDir::exists(folder + TrackPicture::FileName));

	std::string error;
	EXPECT_EQ(TrackPicture(track).image(error), nullptr);
	EXPECT_FALSE(error.empty());
}
