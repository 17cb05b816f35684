// Draws every icon of the editor into the given folder as 40 x 40 PNG files.
#include "Icons.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
	if (argc != 2)
	{
		std::fprintf(stderr, "usage: %s <icon folder>\n", argv[0]);
		return 2;
	}
	const std::string folder = argv[1];
	int failed = 0;
	for (auto list : {toolBarIcons, panelIcons, crossSectionIcons})
		for (const IconRecipe& icon : list())
		{
			draw::Canvas canvas(40, 40);
			icon.paint(canvas);
			if (!canvas.picture().save(folder + "/" + icon.name + ".png"))
			{
				std::fprintf(stderr, "could not write %s\n", icon.name.c_str());
				++failed;
			}
		}
	return failed ? 1 : 0;
}
