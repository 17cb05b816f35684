/*
 * Judges an exported track folder purely from its files, reporting through gtest expectations. The
 * XML files are checked first, then track.b3d is loaded once and the same mesh serves the ground
 * and the drive-line checks. Screen positions used while building become world positions through
 * world(), which lets the hill and the valley be looked up among mesh vertices and quad centres.
 * The geometry helpers work in the x-z plane, with y as height.
 */
#ifndef VTE_TESTS_E2E_ACCEPTANCETRACK_H
#define VTE_TESTS_E2E_ACCEPTANCETRACK_H

// What the game would read of the track the scenario built: the exported folder,
// well-formed, holding everything placed, with a drive line that follows the road
// round one closed loop and checklines across it in driving order.
#include "B3DFile.h"
#include "CloseUp.h"
#include "ExportedTrack.h"
#include "TempDir.h"
#include "base/XmlElements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

class AcceptanceTrack
{
public:
	using Point = ExportedTrack::Point;

	explicit AcceptanceTrack(const std::string& folder) : folder(folder) {}

	//! Where a point of the close-up of a large track lies: about 250 units across the
	//! 1280-pixel window, the terrain's middle at (716.8, 360).
	static Point world(int sx, int sy)
	{
		const double perPixel = closeUpWidth(250.f) / 1280.0;
		// Screen y grows downwards while world z grows upwards, hence the minus. At about 0.195
		// units a pixel, (450, 300) lies 266.8 pixels left of and 60 above the middle, which gives
		// roughly (72.9, 136.7).
		return {125 + (sx - 716.8) * perPixel, 125 - (sy - 360) * perPixel};
	}

	// Returns nothing: failures go to gtest. A missing file or an unreadable mesh ends the method
	// at once.
	void check()
	{
		for (const char* name : {"track.xml", "scene.xml", "materials.xml", "quads.xml", "graph.xml"})
		{
			ASSERT_TRUE(TempDir::exists(folder + "/" + name)) << name;
			EXPECT_EQ(ExportedTrack::wellFormed(folder + "/" + name), "") << name;
		}
		checkTrackAndScene();
		B3DFile mesh;
		ASSERT_TRUE(mesh.read(folder + "/track.b3d")) << mesh.error;
		checkGround(mesh);
		checkDriveLine(mesh);
	}

private:
	void checkTrackAndScene()
	{
		XmlElements track, scene;
		ASSERT_TRUE(track.readFile(folder + "/track.xml")) << track.error();
		ASSERT_FALSE(track.elements().empty());
		EXPECT_EQ(track.elements()[0].attribute("name"), "Acceptance Ring");
		EXPECT_EQ(track.elements()[0].attribute("music"), "Night_Circuit.music");
		ASSERT_TRUE(scene.readFile(folder + "/scene.xml")) << scene.error();
		// Library objects are counted by their name attribute, pick-ups by their element name.
		// Comparing whole maps also fails on a library object that is not expected.
		std::map<std::string, int> placed;
		std::string sky;
		for (const XmlElements::Element& e : scene.elements())
		{
			if (e.name == "library")
				++placed[e.attribute("name")];
			else if (e.name == "banana" || e.name == "item" || e.name == "small-nitro" || e.name == "big-nitro")
				++placed[e.name];
			else if (e.name == "sky-box")
				sky = e.attribute("texture");
		}
		const std::map<std::string, int> expected = {{"oak_tree", 2}, {"pine_tree", 1}, {"barn", 3}, {"banana", 1},
			{"item", 1}, {"small-nitro", 1}, {"big-nitro", 1}};
		EXPECT_EQ(placed, expected);
		// Searching backwards from position 0 can match only at the start, so this tests a prefix.
		// The space after the name makes it the complete first entry of the list.
		EXPECT_EQ(sky.rfind("snow.jpg ", 0), 0u) << sky;
	}

	//! The heights of the node's vertices within `radius` of the point, seen from above.
	static std::vector<float> heightsNear(const B3DFile::Node& node, Point at, double radius)
	{
		std::vector<float> out;
		for (const B3DFile::Vertex& v : node.vertices)
			if (ExportedTrack::distance({v.pos[0], v.pos[2]}, at) < radius)
				out.push_back(v.pos[1]);
		return out;
	}

	void checkGround(const B3DFile& mesh)
	{
		ASSERT_GE(mesh.nodes.size(), 2u) << "the terrain and the road";
		// Node 0 is taken as the terrain and node 1 as the road. Only the highest or lowest vertex
		// within 6 units has to pass, so the converted screen position need not be exact.
		const std::vector<float> hill = heightsNear(mesh.nodes[0], world(450, 300), 6);
		const std::vector<float> valley = heightsNear(mesh.nodes[0], world(700, 480), 6);
		ASSERT_FALSE(hill.empty());
		ASSERT_FALSE(valley.empty());
		const float top = *std::max_element(hill.begin(), hill.end());
		EXPECT_GT(top, 1.5f) << "a hill";
		EXPECT_LE(top, 3.01f) << "that kept to its upper limit";
		EXPECT_LT(*std::min_element(valley.begin(), valley.end()), -1.f) << "a valley";
		bool textured = false;
		for (const B3DFile::Texture& t : mesh.textures)
			textured = textured || t.name.find("road_asphalt.jpg") != std::string::npos;
		EXPECT_TRUE(textured) << "the road has the chosen texture";
	}

	//! Whether a triangle of the node covers the point, seen from above.
	static bool covers(const B3DFile::Node& node, Point p)
	{
		for (std::size_t i = 0; i + 2 < node.indices.size(); i += 3)
		{
			const float* a = node.vertices[node.indices[i]].pos;
			const float* b = node.vertices[node.indices[i + 1]].pos;
			const float* c = node.vertices[node.indices[i + 2]].pos;
			// The sign tells on which side of the edge u-v the point lies. For corners (0,0),
			// (4,0), (0,4), point (1,1) gives 4, 8, 4 and is inside; (5,1) gives 4 and then -8, so
			// it is outside.
			auto side = [&](const float* u, const float* v) {
				return (v[0] - u[0]) * (p.z - u[2]) - (v[2] - u[2]) * (p.x - u[0]);
			};
			const double s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
			// Both signs are accepted because the triangle may wind either way; zero counts, so a
			// point on an edge is covered.
			if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0))
				return true;
		}
		return false;
	}

	static double nearest(const std::vector<Point>& points, Point p)
	{
		// With no points this huge value is returned, so an upper limit on the distance fails.
		double best = 1e30;
		for (const Point& q : points)
			best = std::min(best, ExportedTrack::distance(p, q));
		return best;
	}

	//! Whether the closed polygon goes round the point (its winding number is not 0).
	static bool encloses(const std::vector<Point>& polygon, Point p)
	{
		double turned = 0;
		for (std::size_t i = 0; i < polygon.size(); ++i)
		{
			const Point& a = polygon[i];
			const Point& b = polygon[(i + 1) % polygon.size()];
			// The remainder brings each turn into -pi to pi: going from 170 to -170 degrees counts
			// as +20, not -340. The turns add up to about 2 pi either way round an enclosed point
			// and to about 0 otherwise, so pi separates the two.
			turned += std::remainder(std::atan2(b.z - p.z, b.x - p.x) - std::atan2(a.z - p.z, a.x - p.x), 2 * M_PI);
		}
		return std::abs(turned) > M_PI;
	}

	void checkDriveLine(const B3DFile& mesh)
	{
		ExportedTrack exported;
		ASSERT_TRUE(exported.read(folder)) << exported.error;
		const std::vector<ExportedTrack::Quad>& quads = exported.quads;
		ASSERT_GE(quads.size(), 16u);
		EXPECT_EQ(exported.loopFrom, 0);
		EXPECT_EQ(exported.loopTo, static_cast<int>(quads.size()) - 1) << "one loop over every quad";
		double longest = 0;
		std::vector<Point> centres;
		for (std::size_t i = 0; i < quads.size(); ++i)
		{
			longest = std::max(longest, ExportedTrack::distance(quads[i].entry(), quads[i].exit()));
			centres.push_back(quads[i].centre());
			EXPECT_TRUE(covers(mesh.nodes[1], quads[i].centre())) << "quad " << i << " lies on the road";
		}
		// The permitted gap scales with the longest quad: if that is 4 units, the ends may lie 6
		// apart.
		EXPECT_LE(ExportedTrack::distance(quads.back().exit(), quads.front().entry()), 1.5 * longest)
			<< "the last quad leads back to the first";
		EXPECT_TRUE(encloses(centres, world(450, 300))) << "the loop goes round the hill";
		EXPECT_LT(nearest(centres, world(700, 480)), 6.0) << "and through the valley";

		ASSERT_EQ(exported.checklines.size(), 4u);
		// Starting at -1 lets the first checkline cross quad 0. The comparison is strict, so two
		// checklines on the same quad fail.
		int previous = -1;
		for (std::size_t i = 0; i < exported.checklines.size(); ++i)
		{
			const int q = exported.quadCrossedBy(exported.checklines[i]);
			EXPECT_GE(q, 0) << "checkline " << i << " crosses the drive line";
			EXPECT_GT(q, previous) << "checkline " << i << " comes after the one before in driving order";
			previous = q;
		}
	}

	std::string folder;
};

#endif
