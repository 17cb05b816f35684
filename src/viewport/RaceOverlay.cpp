#include "viewport/RaceOverlay.h"

#include "roads/CheckLineList.h"
#include "roads/DriveLine.h"
#include "roads/Road.h"
#include "track/BranchGraph.h"
#include "track/Track.h"


using namespace irr;
using core::vector3df;

const video::SColor RaceOverlay::BandColour(230, 255, 170, 0);
const video::SColor RaceOverlay::ArrowColour(230, 255, 190, 40);

namespace
{
//! above the strip, which lies on the road's surface where it was attached to the
//! road: the band must not flicker against it
const f32 Lift = 0.12f;
const u32 StartSquares = 8;
//! the share of the band's width each of its edges takes
const f32 EdgeShare = 0.1f;
//! the distance along the drive line between two arrows
const f32 ArrowSpacing = 6.f;

//! One section of the drive line's strip: its middle, the way across (half the
//! width) and the way along to the next section.
struct Section
{
	vector3df middle, across, along;
};

//! Sections from the edges across a band, each a left and a right point.
std::vector<Section> sectionsFrom(const std::vector<std::pair<vector3df, vector3df>>& edges)
{
	std::vector<Section> out;
	const std::size_t count = edges.size();
	if (count < 2)
		return out;
	for (const std::pair<vector3df, vector3df>& edge : edges)
		out.push_back({(edge.first + edge.second) * 0.5f + vector3df(0, Lift, 0), (edge.second - edge.first) * 0.5f,
			vector3df()});
	for (std::size_t i = 0; i + 1 < count; ++i)
		out[i].along = out[i + 1].middle - out[i].middle;
	out.back().along = out[count - 2].along;
	return out;
}

std::vector<Section> sections(const DriveLine& line)
{
	std::vector<std::pair<vector3df, vector3df>> edges;
	const video::S3DVertex2TCoords* v = line.getVertices();
	for (u32 i = 0; v && i < line.getVertexCount() / 2; ++i)
		edges.emplace_back(v[2 * i].Pos, v[2 * i + 1].Pos);
	return sectionsFrom(edges);
}

std::vector<Section> sections(const std::vector<DriveLine::Quad>& chain)
{
	std::vector<std::pair<vector3df, vector3df>> edges;
	for (const DriveLine::Quad& q : chain)
		edges.emplace_back(q.p[0], q.p[1]);
	if (!chain.empty())
		edges.emplace_back(chain.back().p[3], chain.back().p[2]);
	return sectionsFrom(edges);
}

void triangle(std::vector<video::S3DVertex>& out, const vector3df& a, const vector3df& b, const vector3df& c,
	video::SColor colour)
{
	for (const vector3df* p : {&a, &b, &c})
		out.push_back(video::S3DVertex(*p, vector3df(0, 1, 0), colour, core::vector2df()));
}
} // namespace

namespace
{
std::vector<video::S3DVertex> bandOf(const std::vector<Section>& s)
{
	std::vector<video::S3DVertex> out;
	// the band's two edges, a twentieth of its width each: the road under the band
	// stays in sight
	auto edge = [&](std::size_t i, f32 side, f32 inset) {
		return s[i].middle + s[i].across * (side * (1.f - inset));
	};
	for (std::size_t i = 0; i + 1 < s.size(); ++i)
		for (f32 side : {-1.f, 1.f})
		{
			const vector3df a = edge(i, side, 0.f), b = edge(i, side, EdgeShare), c = edge(i + 1, side, EdgeShare),
							d = edge(i + 1, side, 0.f);
			triangle(out, a, b, c, RaceOverlay::BandColour);
			triangle(out, a, c, d, RaceOverlay::BandColour);
		}
	return out;
}

std::vector<video::S3DVertex> arrowsOf(const std::vector<Section>& s)
{
	std::vector<video::S3DVertex> out;
	f32 sinceLast = ArrowSpacing;
	for (std::size_t i = 0; i + 1 < s.size(); ++i)
	{
		const f32 length = s[i].along.getLength(), half = s[i].across.getLength();
		sinceLast += length;
		if (!(length > 1e-4f) || !(half > 1e-4f) || sinceLast < ArrowSpacing)
			continue;
		sinceLast = 0.f;
		// a chevron pointing ahead, half the band wide, in the middle of the quad
		const vector3df forward = s[i].along / length, side = s[i].across / half;
		const f32 size = core::min_(half, ArrowSpacing * 0.4f);
		const f32 bar = size * 0.22f;
		const vector3df tip = s[i].middle + s[i].along * 0.5f + forward * (size * 0.35f) + vector3df(0, 0.02f, 0);
		for (f32 w : {-1.f, 1.f})
		{
			const vector3df wing = tip - forward * (size * 0.6f) + side * (w * size * 0.5f);
			const vector3df back = -forward * bar;
			triangle(out, tip, wing, wing + back, RaceOverlay::ArrowColour);
			triangle(out, tip, wing + back, tip + back, RaceOverlay::ArrowColour);
		}
	}
	return out;
}
} // namespace

std::vector<video::S3DVertex> RaceOverlay::bandTriangles(const DriveLine& line)
{
	return bandOf(sections(line));
}

std::vector<video::S3DVertex> RaceOverlay::bandTriangles(const std::vector<DriveLine::Quad>& chain)
{
	return bandOf(sections(chain));
}

std::vector<video::S3DVertex> RaceOverlay::arrowTriangles(const DriveLine& line)
{
	return arrowsOf(sections(line));
}

std::vector<video::S3DVertex> RaceOverlay::arrowTriangles(const std::vector<DriveLine::Quad>& chain)
{
	return arrowsOf(sections(chain));
}


std::vector<video::S3DVertex> RaceOverlay::startTriangles(const DriveLine& line)
{
	std::vector<video::S3DVertex> out;
	const std::vector<Section> s = sections(line);
	if (s.empty())
		return out;
	// two rows of squares across the first section, just behind and ahead of it
	const Section& first = s.front();
	const f32 length = first.along.getLength();
	const f32 square = 2.f * first.across.getLength() / static_cast<f32>(StartSquares);
	if (!(length > 1e-4f) || !(square > 1e-4f))
		return out;
	const vector3df forward = first.along / length * square;
	const vector3df step = first.across * (2.f / static_cast<f32>(StartSquares));
	const vector3df lift(0, 0.04f, 0);
	for (u32 row = 0; row < 2; ++row)
		for (u32 k = 0; k < StartSquares; ++k)
		{
			const video::SColor colour = (row + k) % 2 ? video::SColor(255, 20, 20, 20) : video::SColor(255, 250, 250, 250);
			const vector3df a = first.middle - first.across + step * static_cast<f32>(k)
				+ forward * (static_cast<f32>(row) - 1.f) + lift;
			triangle(out, a, a + step, a + step + forward, colour);
			triangle(out, a, a + step + forward, a + forward, colour);
		}
	return out;
}

std::vector<RaceOverlay::Label> RaceOverlay::labels(const DriveLine* line, const CheckLineList* checkLines,
	bool startShown)
{
	std::vector<Label> out;
	if (line && startShown)
	{
		const std::vector<Section> s = sections(*line);
		if (!s.empty())
			out.push_back({s.front().middle + vector3df(0, 0.5f, 0), L"Start"});
	}
	if (!checkLines)
		return out;
	// numbered as the game counts them: the removed and undone ones have no number
	s32 number = 0;
	for (const CheckLine* kept : checkLines->keptLines())
	{
		const std::pair<vector3df, vector3df> ends = CheckLineList::exportedEnds(*kept, line);
		const vector3df middle = (ends.first + ends.second) * 0.5f;
		out.push_back({middle + vector3df(0, 0.5f, 0), core::stringw(++number)});
	}
	return out;
}

void RaceOverlay::drawTriangles(video::IVideoDriver* driver, const std::vector<video::S3DVertex>& triangles)
{
	// the engine draws at most 65,535 vertices a call with 16-bit indices
	const u32 batch = 65535 / 3 * 3;
	std::vector<u16> indices(core::min_(static_cast<u32>(triangles.size()), batch));
	for (std::size_t i = 0; i < indices.size(); ++i)
		indices[i] = static_cast<u16>(i);
	for (std::size_t first = 0; first < triangles.size(); first += batch)
	{
		const u32 count = core::min_(static_cast<u32>(triangles.size() - first), batch);
		driver->drawVertexPrimitiveList(&triangles[first], count, indices.data(), count / 3, video::EVT_STANDARD,
			scene::EPT_TRIANGLES, video::EIT_16BIT);
	}
}

void RaceOverlay::draw(scene::ISceneManager* scene, const DriveLine* line, const CheckLineList* checkLines,
	const Track* track) const
{
	video::IVideoDriver* driver = scene->getVideoDriver();
	if (line && line->isVisible())
	{
		video::SMaterial material;
		material.Lighting = false;
		material.BackfaceCulling = false;
		material.ZWriteEnable = false;
		material.MaterialType = video::EMT_TRANSPARENT_VERTEX_ALPHA;
		driver->setMaterial(material);
		driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
		drawTriangles(driver, bandTriangles(*line));
		drawTriangles(driver, arrowTriangles(*line));
		if (track)
			for (const std::vector<DriveLine::Quad>& chain : chainsOf(*track))
			{
				drawTriangles(driver, bandTriangles(chain));
				drawTriangles(driver, arrowTriangles(chain));
			}
		material.MaterialType = video::EMT_SOLID;
		driver->setMaterial(material);
		drawTriangles(driver, startTriangles(*line));
	}
	if (!font)
		return;
	// a hidden drive line still levels the checklines, as it does where they are drawn
	for (const Label& label : labels(line, checkLines, line && line->isVisible()))
		drawLabel(scene, label);
}

void RaceOverlay::drawLabel(scene::ISceneManager* scene, const Label& label) const
{
	scene::ICameraSceneNode* camera = scene->getActiveCamera();
	if (!camera)
		return;
	// nothing for points behind the camera
	const vector3df toPoint = label.at - camera->getAbsolutePosition();
	if (toPoint.dotProduct(camera->getTarget() - camera->getAbsolutePosition()) <= 0.f)
		return;
	const core::position2di at = scene->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(label.at, camera);
	const core::dimension2du size = font->getDimension(label.text.c_str());
	const s32 w = static_cast<s32>(size.Width) + 8, h = static_cast<s32>(size.Height) + 2;
	const core::recti box(at.X - w / 2, at.Y - h / 2, at.X - w / 2 + w, at.Y - h / 2 + h);
	video::IVideoDriver* driver = scene->getVideoDriver();
	driver->draw2DRectangle(video::SColor(190, 20, 20, 20), box);
	font->draw(label.text, box, video::SColor(255, 255, 220, 60), true, true);
}

std::vector<std::vector<DriveLine::Quad>> RaceOverlay::shortcutChains(const Track& track)
{
	std::vector<std::vector<DriveLine::Quad>> out;
	if (!track.getDriveLine())
		return out;
	const BranchGraph graph(track);
	for (const BranchGraph::Shortcut& s : graph.shortcuts())
		if (!s.backwards)
			out.push_back(s.quads);
	return out;
}

const std::vector<std::vector<DriveLine::Quad>>& RaceOverlay::chainsOf(const Track& track) const
{
	// finding the shortcuts reads every road: only when one of them, or the drive
	// line, has been rebuilt or moved since the last frame
	std::vector<f32> fingerprint;
	const core::array<RoadBase*>& roads = track.getRoads();
	for (u32 i = 0; i < roads.size(); ++i)
	{
		const RoadBase* road = roads[i];
		const Road* textured = dynamic_cast<const Road*>(road);
		const core::aabbox3df& box = road->getBoundingBox();
		fingerprint.insert(fingerprint.end(), {box.MinEdge.X, box.MinEdge.Y, box.MinEdge.Z, box.MaxEdge.X, box.MaxEdge.Y, box.MaxEdge.Z,
			textured && textured->getMeshBuffer() ? static_cast<f32>(textured->getMeshBuffer()->getVertexCount()) : 0.f});
	}
	if (const DriveLine* line = track.getDriveLine())
		for (const DriveLine::Quad& q : line->getQuads())
			fingerprint.insert(fingerprint.end(), {q.p[2].X, q.p[2].Y, q.p[2].Z});
	if (fingerprint != chainsFingerprint)
	{
		chainsFingerprint = fingerprint;
		chains = shortcutChains(track);
	}
	return chains;
}
