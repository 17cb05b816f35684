// Makes the game's texture folder: the ground, road and wall textures, all
// tileable, and the six faces of the summer sky box.
#include "Parallel.h"
#include "Sky.h"
#include "SkyBox.h"
#include "Surface.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

// Paints all the pictures into memory first, then saves them one by one, so a failed write doesn't
// stop the rest. Returns 2 for a wrong argument count and 1 if a save failed.
int main(int argc, char** argv)
{
	if (argc != 2)
	{
		std::fprintf(stderr, "usage: %s <texture folder>\n", argv[0]);
		return 2;
	}
	const std::string folder = argv[1];
	std::vector<TextureRecipe> recipes = groundTextures();
	for (TextureRecipe& r : builtTextures())
		recipes.push_back(std::move(r));

	const int skySize = 512;
	const int jobs = int(recipes.size()) + 6;
	// Both vectors get their full size before the jobs start, so each job assigns only its own
	// slot and nothing is reallocated while others write.
	std::vector<Picture> pictures(std::size_t(jobs), Picture(0, 0));
	std::vector<std::string> names{std::size_t(jobs)};
	parallelFor(jobs, [&](int i) {
		if (i < int(recipes.size()))
		{
			pictures[std::size_t(i)] = paint(recipes[std::size_t(i)]);
			names[std::size_t(i)] = recipes[std::size_t(i)].file;
		}
		else
		{
			// Jobs past the recipes are sky faces: with 20 recipes, job 23 paints face 3.
			const int face = i - int(recipes.size());
			pictures[std::size_t(i)] = skyFace(face, skySize);
			names[std::size_t(i)] = std::string("summersky_") + skyFaces[face].suffix + ".jpg";
		}
	});
	int failed = 0;
	for (std::size_t i = 0; i < pictures.size(); ++i)
		if (!pictures[i].save(folder + "/" + names[i]))
		{
			std::fprintf(stderr, "could not write %s\n", names[i].c_str());
			++failed;
		}
	return failed ? 1 : 0;
}
