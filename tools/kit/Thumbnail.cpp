/*
 * Draws a mesh into a small picture in software, from a fixed direction and without perspective.
 * The first pass lights and projects every vertex and measures the extent, from which the scale
 * and offsets follow. The second fills triangles against a depth buffer at four times the size in
 * each direction. The last averages each block of samples into one pixel, with the covered share
 * as its alpha.
 */
#include "Thumbnail.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace irr;
using core::vector3df;

namespace
{

const int Supersampling = 4;

struct Projected
{
	f32 x, y, depth;
	Rgba colour;
};

} // namespace

Picture thumbnail(scene::IMesh* mesh, int size)
{
	// The view looks down at the mesh at a slant; right and up complete the axes, so dot products
	// with the three give screen x, y and depth.
	const vector3df forward = vector3df(-0.85f, -0.7f, 1.1f).normalize();
	const vector3df right = vector3df(0, 1, 0).crossProduct(forward).normalize();
	const vector3df up = forward.crossProduct(right);
	const vector3df light = vector3df(-0.4f, 0.9f, -0.5f).normalize();

	// shade every vertex once and project it onto the view plane
	std::vector<std::vector<Projected>> buffers;
	f32 minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
	for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b)
	{
		const scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
		// The cast needs buffers of plain S3DVertex; another vertex type has a different stride.
		const video::S3DVertex* v = static_cast<const video::S3DVertex*>(buffer->getVertices());
		buffers.emplace_back();
		for (u32 i = 0; i < buffer->getVertexCount(); ++i)
		{
			vector3df n = v[i].Normal;
			// Normals facing away are turned round, so surfaces seen from behind are lit as well.
			if (n.dotProduct(forward) > 0)
				n = -n;
			// Ranges from 0.42 in shade to 1.10 facing the light, hence the caps at 1 below.
			const f32 lit = 0.42f + 0.68f * std::max(0.f, n.dotProduct(light));
			const video::SColor c = v[i].Color;
			// y is negated because picture rows run downwards.
			const Projected p{v[i].Pos.dotProduct(right), -v[i].Pos.dotProduct(up),
				v[i].Pos.dotProduct(forward),
				Rgba(std::min(1.f, c.getRed() / 255.f * lit), std::min(1.f, c.getGreen() / 255.f * lit),
					std::min(1.f, c.getBlue() / 255.f * lit))};
			minX = std::min(minX, p.x);
			maxX = std::max(maxX, p.x);
			minY = std::min(minY, p.y);
			maxY = std::max(maxY, p.y);
			buffers.back().push_back(p);
		}
	}

	const int n = size * Supersampling;
	// Fits the larger extent into 90% of the canvas. For size 64, n is 256, and an extent of 2
	// gives 230.4 / 2 = 115.2. The mesh must have some extent in the view.
	const f32 scale = 0.9f * n / std::max(maxX - minX, maxY - minY);
	const f32 offsetX = n / 2.f - scale * (minX + maxX) / 2, offsetY = n / 2.f - scale * (minY + maxY) / 2;
	std::vector<f32> depth(std::size_t(n) * n, std::numeric_limits<f32>::max());
	std::vector<Rgba> colour(std::size_t(n) * n, Rgba(0, 0, 0, 0));

	for (u32 b = 0; b < mesh->getMeshBufferCount(); ++b)
	{
		const scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
		const u16* indices = buffer->getIndices();
		const std::vector<Projected>& p = buffers[b];
		for (u32 t = 0; t + 2 < buffer->getIndexCount(); t += 3)
		{
			Projected v[3];
			for (int k = 0; k < 3; ++k)
			{
				v[k] = p[indices[t + k]];
				v[k].x = v[k].x * scale + offsetX;
				v[k].y = v[k].y * scale + offsetY;
			}
			// Twice the signed area. Only its size is tested, so both windings are drawn, and
			// dividing by it makes the weights positive inside either way.
			const f32 area = (v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y);
			if (std::fabs(area) < 1e-6f)
				continue;
			const int x0 = std::max(0, int(std::floor(std::min({v[0].x, v[1].x, v[2].x}))));
			const int x1 = std::min(n - 1, int(std::ceil(std::max({v[0].x, v[1].x, v[2].x}))));
			const int y0 = std::max(0, int(std::floor(std::min({v[0].y, v[1].y, v[2].y}))));
			const int y1 = std::min(n - 1, int(std::ceil(std::max({v[0].y, v[1].y, v[2].y}))));
			for (int y = y0; y <= y1; ++y)
				for (int x = x0; x <= x1; ++x)
				{
					// Samples are taken at their centres.
					const f32 px = x + 0.5f, py = y + 0.5f;
					const f32 w0 = ((v[1].x - px) * (v[2].y - py) - (v[2].x - px) * (v[1].y - py)) / area;
					const f32 w1 = ((v[2].x - px) * (v[0].y - py) - (v[0].x - px) * (v[2].y - py)) / area;
					const f32 w2 = 1 - w0 - w1;
					if (w0 < 0 || w1 < 0 || w2 < 0)
						continue;
					// Without perspective, depth varies linearly over the triangle, so plain
					// weights are exact.
					const f32 d = w0 * v[0].depth + w1 * v[1].depth + w2 * v[2].depth;
					const std::size_t at = std::size_t(y) * n + x;
					// Smaller is nearer; on a tie the triangle drawn first stays.
					if (d >= depth[at])
						continue;
					depth[at] = d;
					colour[at] = Rgba(w0 * v[0].colour.r + w1 * v[1].colour.r + w2 * v[2].colour.r,
						w0 * v[0].colour.g + w1 * v[1].colour.g + w2 * v[2].colour.g,
						w0 * v[0].colour.b + w1 * v[1].colour.b + w2 * v[2].colour.b, 1);
				}
		}
	}

	// average the samples of each pixel, colours weighted by their coverage
	Picture picture(size, size);
	for (int y = 0; y < size; ++y)
		for (int x = 0; x < size; ++x)
		{
			Rgba sum(0, 0, 0, 0);
			for (int j = 0; j < Supersampling; ++j)
				for (int i = 0; i < Supersampling; ++i)
				{
					const Rgba& s = colour[std::size_t(y * Supersampling + j) * n + x * Supersampling + i];
					sum = Rgba(sum.r + s.r * s.a, sum.g + s.g * s.a, sum.b + s.b * s.a, sum.a + s.a);
				}
			// Dividing by the covered samples alone keeps edges from darkening: with 4 of 16
			// covered, the pixel has their full colour and alpha 0.25. Pixels with none stay
			// transparent.
			if (sum.a > 0)
				picture.at(x, y) = Rgba(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a,
					sum.a / (Supersampling * Supersampling));
		}
	return picture;
}
