// A contact sheet of the editor's look: every icon at its real size on the tool
// bar's grey, the same twice as large, the sky box unfolded around its front face,
// the item models and the indicator, and every texture, so that a person can
// judge the set and the sky's seams at a glance.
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

//! A square thumbnail `size` pixels wide, each pixel the mean of the ones it covers.
Picture scaled(const Picture& p, int size, bool)
{
	Picture out(size, size);
	for (int y = 0; y < size; ++y)
		for (int x = 0; x < size; ++x)
		{
			const int x0 = x * p.width() / size, x1 = std::max(x0 + 1, (x + 1) * p.width() / size);
			const int y0 = y * p.height() / size, y1 = std::max(y0 + 1, (y + 1) * p.height() / size);
			Rgba sum(0, 0, 0, 0);
			for (int j = y0; j < y1; ++j)
				for (int i = x0; i < x1; ++i)
					sum = Rgba(sum.r + p.at(i, j).r, sum.g + p.at(i, j).g, sum.b + p.at(i, j).b, sum.a + p.at(i, j).a);
			const float n = float((x1 - x0) * (y1 - y0));
			out.at(x, y) = Rgba(sum.r / n, sum.g / n, sum.b / n, sum.a / n);
		}
	return out;
}

std::vector<std::string> files(const std::string& folder, const std::string& extension)
{
	std::vector<std::string> names;
	if (fs::is_directory(folder))
		for (const auto& entry : fs::directory_iterator(folder))
			if (entry.path().extension() == extension && entry.path().filename() != "object_palette.png")
				names.push_back(entry.path().string());
	std::sort(names.begin(), names.end());
	return names;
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
	if (argc != 5)
	{
		std::fprintf(stderr, "usage: %s <icon folder> <texture folder> <model previews> <output.png>\n",
			argv[0]);
		return 2;
	}
	const std::vector<std::string> names = files(argv[1], ".png");
	std::vector<std::string> textures = files(argv[2], ".jpg");
	for (const std::string& png : files(argv[2], ".png"))
		textures.push_back(png);
	textures.erase(std::remove_if(textures.begin(), textures.end(), [](const std::string& t) {
		return fs::path(t).filename().string().rfind("summersky_", 0) == 0;
	}), textures.end());
	const std::vector<std::string> models = files(argv[3], ".png");

	const int perRow = 16, pitch = 50;
	const int rows = int(names.size() + perRow - 1) / perRow;
	const int cell = 160;
	const int width = std::max(perRow * pitch * 2 + 20, 4 * cell + 20);
	const int thumb = 80, perTextureRow = (width - 20) / (thumb + 4);
	const int textureRows = int(textures.size() + perTextureRow - 1) / perTextureRow;
	const int skyTop = 40 + 3 * rows * pitch;
	const int textureTop = skyTop + 3 * cell + 20;
	const int height = textureTop + textureRows * (thumb + 4) + 20;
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
		sheet.draw(unfoldSky(faces, cell), 10, skyTop);
	// the item models and the indicator beside the sky
	for (std::size_t i = 0; i < models.size(); ++i)
		sheet.draw(Picture::load(models[i]), 4 * cell + 40 + int(i % 4) * 110, skyTop + int(i / 4) * 110);
	for (std::size_t i = 0; i < textures.size(); ++i)
		sheet.draw(scaled(Picture::load(textures[i]), thumb, true),
			10 + int(i % perTextureRow) * (thumb + 4), textureTop + int(i / perTextureRow) * (thumb + 4));

	if (!sheet.save(argv[4]))
		return 1;
	std::printf("Contact sheet: %s (%zu icons, %zu textures, %zu models%s)\n", argv[4], names.size(),
		textures.size(), models.size(), haveSky ? ", sky box" : ", no sky box found");
	return 0;
}
