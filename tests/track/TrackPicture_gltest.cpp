// The picture the export writes for the game's track list: the track from above,
// drawn by the scene's renderer between frames, with nothing of the editor's own in
// it, and the scene left as the next frame expects it.
#include "../terrain/TerrainFixture.h"

#include "GlDevice.h"
#include "TempDir.h"
#include "base/ObjectIds.h"
#include "images/JpegImage.h"
#include "roads/CheckLineList.h"
#include "roads/DriveLine.h"
#include "roads/Road.h"
#include "roads/Spline.h"
#include "terrain/Terrain.h"
#include "track/Track.h"
#include "track/TrackPicture.h"

#include <gtest/gtest.h>
#include <physfs.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

using namespace irr;
using core::vector3df;

namespace
{
//! The track's terrain is 50 x 50; its grid ends a cell short of that.
const f32 TrackSide = 50.f;
//! The window is not the picture's size: what the picture's render target changes
//! must be put back for the window's frame.
const core::dimension2du WindowSize(640, 480);

//! The mean colour of the 9 x 9 pixels around a point of the picture.
video::SColorf meanAround(video::IImage* image, core::position2di at)
{
	f32 r = 0, g = 0, b = 0;
	for (s32 dy = -4; dy <= 4; ++dy)
		for (s32 dx = -4; dx <= 4; ++dx)
		{
			const video::SColor c = image->getPixel(static_cast<u32>(at.X + dx), static_cast<u32>(at.Y + dy));
			r += c.getRed();
			g += c.getGreen();
			b += c.getBlue();
		}
	return video::SColorf(r / 81.f, g / 81.f, b / 81.f);
}

f32 difference(const video::SColorf& a, const video::SColorf& b)
{
	return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

//! The markers' and the edited road's red: far more red than green or blue.
bool markerRed(const video::SColor& c)
{
	return c.getRed() > c.getGreen() + 80 && c.getRed() > c.getBlue() + 80;
}

//! What the picture must leave as it was, for every node of the scene.
struct NodeState
{
	bool visible;
	u32 debugData;
	bool operator==(const NodeState& o) const { return visible == o.visible && debugData == o.debugData; }
};

void collect(scene::ISceneNode* node, std::map<scene::ISceneNode*, NodeState>& out)
{
	for (scene::ISceneNode* child : node->getChildren())
	{
		out[child] = NodeState{child->isVisible(), child->isDebugDataVisible()};
		collect(child, out);
	}
}

class TrackPictureGl : public ::testing::Test
{
protected:
	TrackPictureGl() : gl(WindowSize)
	{
		if (!PHYSFS_isInit())
			PHYSFS_init(nullptr);
		terrain_fixture::makeTextures(gl.device(), dir);
		dir.mkdir("editor/maps");
		dir.mkdir("tracks");
		resetObjectIds();
		addEditorLikeLights();
		addEditingCamera();
		track.reset(new Track(gl.scene(), TrackSide, TrackSide));
		track->fileName = "pictured";
	}
	~TrackPictureGl() override
	{
		track->removeSceneNodes();
		track.reset();
		resetObjectIds();
	}

	//! An ambient term and a sun straight overhead, grouped under an empty node as
	//! the editor's are.
	void addEditorLikeLights()
	{
		scene::ISceneManager* smgr = gl.scene();
		smgr->setAmbientLight(video::SColorf(0.4f, 0.4f, 0.4f, 1.f));
		scene::ISceneNode* lights = smgr->addEmptySceneNode();
		scene::ILightSceneNode* sun = smgr->addLightSceneNode(lights, vector3df(0, 1, 0),
			video::SColorf(0.6f, 0.6f, 0.6f, 1.f), 500.f);
		sun->setLightType(video::ELT_DIRECTIONAL);
		sun->setRotation(vector3df(0, -1, 0).getHorizontalAngle());
	}

	//! The editing camera: the whole track from above, +Z up the window.
	void addEditingCamera()
	{
		camera = gl.scene()->addCameraSceneNode(nullptr, vector3df(25, 80, 25), vector3df(25, 0, 25), 2);
		camera->setUpVector(vector3df(0, 0, 1));
		core::matrix4 ortho;
		ortho.buildProjectionMatrixOrthoLH(TrackSide * 4 / 3, TrackSide, 1.f, 200.f);
		camera->setProjectionMatrix(ortho, true);
	}

	//! What the editor has while a road is edited: its control points shown, the road
	//! a red frame; a drive line with its points; an object, selected; a checkline.
	void buildTrack()
	{
		road = static_cast<Road*>(track->createRoad(SplineKind::CatmullRom, "RoadMesh_1"));
		for (f32 x : {8.f, 20.f, 32.f, 44.f})
			road->getSpline()->addControlPoint(vector3df(x, 0.3f, RoadZ), vector3df(0, 1, 0));
		road->setWidth(40.f); // some 5 units across
		road->refresh();
		road->setWireFrame(true);
		for (f32 x : {8.f, 25.f, 42.f})
			track->getDriveLine()->getSpline()->addControlPoint(vector3df(x, 0.3f, 8.f), vector3df(0, 1, 0));
		track->getDriveLine()->refresh();

		scene::IMesh* cube = gl.scene()->getGeometryCreator()->createCubeMesh(vector3df(1, 1, 1));
		object = gl.scene()->addMeshSceneNode(cube, nullptr, takeObjectId(), ObjectAt, vector3df(), vector3df(5, 5, 5));
		cube->drop();
		object->setName("library/rocks/boulder/boulder.b3d");
		object->setDebugDataVisible(scene::EDS_BBOX); // selected
		track->addObject(object);

		CheckLineList& lines = track->getCheckLines();
		lines.startCheckLine()->setPosition(vector3df(30, 0.5f, 10));
		lines.nextPoint()->setPosition(vector3df(30, 0.5f, 20));
		lines.nextPoint();
	}

	//! Draws one frame of the window and reads it back.
	void frame()
	{
		gl.driver()->beginScene(true, true, video::SColor(255, 120, 80, 170));
		gl.scene()->drawAll();
		gl.readBackBuffer();
		gl.driver()->endScene();
	}
	std::vector<video::SColor> windowPixels() const
	{
		std::vector<video::SColor> out;
		for (s32 y = 0; y < static_cast<s32>(WindowSize.Height); ++y)
			for (s32 x = 0; x < static_cast<s32>(WindowSize.Width); ++x)
				out.push_back(gl.pixel(x, y));
		return out;
	}

	TrackReport exportTrack()
	{
		return track->exportTrack((dir / "tracks/").c_str(), (dir / "editor/maps").c_str());
	}
	std::string folder() const { return dir / "tracks/pictured"; }

	//! Where a point of the ground shows in the picture: +Z up, +X to the right, as in
	//! the editor's view from above; the grid fills the picture.
	core::position2di pictureOf(f32 x, f32 z) const
	{
		const Terrain* terrain = track->getTerrain();
		const f32 extent = terrain->vertex(terrain->getNX() - 1, 0).Pos.X;
		const f32 scale = static_cast<f32>(TrackPicture::Side) / extent;
		return core::position2di(static_cast<s32>(x * scale), static_cast<s32>((extent - z) * scale));
	}

	//! The written picture, decoded as the game's list would read it; null on failure.
	video::IImage* readPicture()
	{
		const std::string bytes = TempDir::read(folder() + "/" + TrackPicture::FileName);
		std::string error;
		video::IImage* image = JpegImage::decode(gl.driver(), reinterpret_cast<const u8*>(bytes.data()),
			bytes.size(), error);
		EXPECT_TRUE(image) << error;
		return image;
	}

	static constexpr f32 RoadZ = 36.f;
	const vector3df ObjectAt{12.f, 2.5f, 20.f};

	GlDevice gl;
	TempDir dir;
	std::unique_ptr<Track> track;
	scene::ICameraSceneNode* camera = nullptr;
	Road* road = nullptr;
	scene::ISceneNode* object = nullptr;
};
} // namespace

TEST_F(TrackPictureGl, TheExportWritesTheTrackFromAboveWithoutTheEditorsMarkers)
{
	buildTrack();
	frame();
	u32 redInView = 0;
	for (const video::SColor& c : windowPixels())
		redInView += markerRed(c) ? 1 : 0;
	ASSERT_GT(redInView, 100u) << "the editor's view shows the points and the edited road in red";

	const TrackReport report = exportTrack();
	EXPECT_TRUE(report.ok) << core::stringc(report.message).c_str();
	video::IImage* picture = readPicture();
	ASSERT_TRUE(picture);
	EXPECT_EQ(picture->getDimension(), core::dimension2du(TrackPicture::Side, TrackPicture::Side));

	u32 red = 0, darkest = 255 * 3, brightest = 0;
	for (u32 y = 0; y < TrackPicture::Side; ++y)
		for (u32 x = 0; x < TrackPicture::Side; ++x)
		{
			const video::SColor c = picture->getPixel(x, y);
			red += markerRed(c) ? 1 : 0;
			const u32 sum = c.getRed() + c.getGreen() + c.getBlue();
			darkest = std::min(darkest, sum);
			brightest = std::max(brightest, sum);
		}
	EXPECT_EQ(red, 0u) << "no control point, no drive line, no red frame";
	EXPECT_GT(brightest, darkest + 150) << "not one colour";

	const video::SColorf ground = meanAround(picture, pictureOf(25, 26));
	// the ground where the road would lie if the picture were upside down
	const video::SColorf mirrored = meanAround(picture, pictureOf(25, TrackSide - RoadZ));
	for (f32 x : {14.f, 26.f, 38.f})
		EXPECT_GT(difference(meanAround(picture, pictureOf(x, RoadZ)), ground), 60.f) << "the road at x " << x;
	EXPECT_LT(difference(mirrored, ground), 20.f) << "+Z is up the picture";
	EXPECT_GT(difference(meanAround(picture, pictureOf(ObjectAt.X, ObjectAt.Z)), ground), 60.f) << "the object";
	picture->drop();
}

TEST_F(TrackPictureGl, TheNextFrameLooksAsBeforeAndTheSceneIsAsItWas)
{
	buildTrack();
	track->getTerrain()->setShowHighlight(true);
	frame();
	const std::vector<video::SColor> before = windowPixels();
	std::map<scene::ISceneNode*, NodeState> nodesBefore;
	collect(gl.scene()->getRootSceneNode(), nodesBefore);
	const video::SMaterial roadMaterial = road->getMaterial(0);
	const core::recti viewPort = gl.driver()->getViewPort();

	// between frames, as the editor's export runs from an event handler
	ASSERT_TRUE(exportTrack().ok);
	ASSERT_TRUE(TempDir::exists(folder() + "/" + TrackPicture::FileName));

	EXPECT_EQ(gl.scene()->getActiveCamera(), camera);
	std::map<scene::ISceneNode*, NodeState> nodesAfter;
	collect(gl.scene()->getRootSceneNode(), nodesAfter);
	EXPECT_TRUE(nodesAfter == nodesBefore) << "the same nodes, each as visible and as boxed as before";
	EXPECT_TRUE(road->getMaterial(0) == roadMaterial) << "the edited road is a frame again";
	EXPECT_TRUE(road->getMaterial(0).Wireframe);
	EXPECT_TRUE(track->getTerrain()->isHighlightShown());
	EXPECT_TRUE(track->getTerrain()->isTerrainShown());
	EXPECT_EQ(gl.driver()->getViewPort(), viewPort);

	frame();
	const std::vector<video::SColor> after = windowPixels();
	u32 changed = 0;
	for (std::size_t i = 0; i < before.size(); ++i)
		changed += before[i] == after[i] ? 0 : 1;
	EXPECT_EQ(changed, 0u) << "pixels of the window that differ from the frame before the export";
}

TEST_F(TrackPictureGl, APictureThatCantBeWrittenIsReportedAndTheRestIsWritten)
{
	buildTrack();
	// a folder where the picture goes: nothing can replace it
	dir.mkdir(std::string("tracks/pictured/") + TrackPicture::FileName + "/inside");
	const TrackReport report = exportTrack();
	EXPECT_FALSE(report.ok);
	const std::string message = core::stringc(report.message).c_str();
	EXPECT_EQ(message.rfind(std::string("Export failed: ") + TrackPicture::FileName + " could not be written: ", 0), 0u)
		<< message;
	EXPECT_TRUE(TempDir::exists(folder() + "/scene.xml"));
	EXPECT_TRUE(std::filesystem::is_directory(folder() + "/" + TrackPicture::FileName));
}
