// A contact sheet of the editor's look: every icon at its real size on the tool
// bar's grey, the same twice as large, and the sky box unfolded around its front
// face, so that a person can judge the set and the sky's seams at a glance.
#include "Picture.h"
#include "SkyBox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// the engine skin's face colour, which the editor makes opaque
const Rgba ToolBarGrey = Rgba::hex(0xc8c8c8);

Picture scaled(const Picture& p, int factor)
{
	Picture out(p.width() * factor, p.height() * factor);
	for (int y = 0; y < out.height(); ++y)
		for (int x = 0; x < out.width(); ++x)
			out.at(x, y) = p.at(x / factor, y / factor);
	return out;
}

//! Finds the face a direction falls on and samples it there.
Rgba sampleSky(const std::vector<Picture>& faces, const float d[3])
{
	for (int f = 0; f < 6; ++f)
	{
		const SkyFace& face = skyFaces[f];
		// the face's plane is where the coordinate that du and dv leave alone is ±1
		int axis = 0;
		while (face.du[axis] != 0 || face.dv[axis] != 0)
			++axis;
		if (d[axis] * face.origin[axis] <= 0)
			continue;
		const float t = face.origin[axis] / d[axis];
		float p[3] = {d[0] * t, d[1] * t, d[2] * t};
		float u = 0, v = 0;
		for (int k = 0; k < 3; ++k)
		{
			u += (p[k] - face.origin[k]) * face.du[k] / 4;
			v += (p[k] - face.origin[k]) * face.dv[k] / 4;
		}
		if (u < 0 || u > 1 || v < 0 || v > 1)
			continue;
		const Picture& pic = faces[f];
		return pic.at(std::min(int(u * pic.width()), pic.width() - 1),
			std::min(int(v * pic.height()), pic.height() - 1));
	}
	return Rgba(1, 0, 1);
}

//! The cube net: a strip front, right, back, left with up above and down below
//! the front, each cell of `cell` pixels, painted by direction.
Picture unfoldSky(const std::vector<Picture>& faces, int cell)
{
	Picture net(4 * cell, 3 * cell);
	// for each cell of the strip: the direction of its centre, of its right and of its down
	struct Cell
	{
		int col, row;
		float centre[3], right[3], down[3];
	};
	const Cell cells[] = {
		{0, 1, {0, 0, -1}, {-1, 0, 0}, {0, -1, 0}}, // front
		{1, 1, {-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // right
		{2, 1, {0, 0, 1}, {1, 0, 0}, {0, -1, 0}},   // back
		{3, 1, {1, 0, 0}, {0, 0, -1}, {0, -1, 0}},  // left
		{0, 0, {0, 1, 0}, {-1, 0, 0}, {0, 0, -1}},  // up, its lower edge on the front
		{0, 2, {0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},  // down, its upper edge on the front
	};
	for (const Cell& c : cells)
		for (int y = 0; y < cell; ++y)
			for (int x = 0; x < cell; ++x)
			{
				const float a = 2 * (x + 0.5f) / cell - 1, b = 2 * (y + 0.5f) / cell - 1;
				float d[3];
				for (int k = 0; k < 3; ++k)
					d[k] = c.centre[k] + a * c.right[k] + b * c.down[k];
				net.at(c.col * cell + x, c.row * cell + y) = sampleSky(faces, d);
			}
	return net;
}

} // namespace

int main(int argc, char** argv)
{
	if (argc != 4)
	{
		std::fprintf(stderr, "usage: %s <icon folder> <texture folder> <output.png>\n", argv[0]);
		return 2;
	}
	std::vector<std::string> names;
	for (const auto& entry : fs::directory_iterator(argv[1]))
		if (entry.path().extension() == ".png" && entry.path().filename() != "object_palette.png")
			names.push_back(entry.path().string());
	std::sort(names.begin(), names.end());

	const int perRow = 16, pitch = 50;
	const int rows = int(names.size() + perRow - 1) / perRow;
	const int cell = 160;
	const int width = std::max(perRow * pitch * 2 + 20, 4 * cell + 20);
	const int height = rows * pitch + rows * pitch * 2 + 3 * cell + 60;
	Picture sheet(width, height, ToolBarGrey);

	for (std::size_t i = 0; i < names.size(); ++i)
	{
		const Picture icon = Picture::load(names[i]);
		const int col = int(i) % perRow, row = int(i) / perRow;
		sheet.draw(icon, 10 + col * pitch + (pitch - icon.width()) / 2, 10 + row * pitch);
		sheet.draw(scaled(icon, 2), 10 + col * pitch * 2 + (2 * pitch - 2 * icon.width()) / 2,
			20 + rows * pitch + row * pitch * 2);
	}

	std::vector<Picture> faces;
	for (const SkyFace& face : skyFaces)
		faces.push_back(Picture::load(std::string(argv[2]) + "/summersky_" + face.suffix + ".jpg"));
	const bool haveSky = std::all_of(faces.begin(), faces.end(),
		[](const Picture& p) { return p.width() > 0; });
	if (haveSky)
		sheet.draw(unfoldSky(faces, cell), 10, 40 + 3 * rows * pitch);

	if (!sheet.save(argv[3]))
		return 1;
	std::printf("Contact sheet: %s (%zu icons%s)\n", argv[3], names.size(),
		haveSky ? ", sky box" : ", no sky box found");
	return 0;
}
