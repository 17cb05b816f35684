#include "editor/Editor.h"

#include <physfs.h>

int main(int argc, char** argv)
{
	(void)argc;
	PHYSFS_init(argv[0]);
	if (Editor* editor = getEditor())
		editor->run();
	PHYSFS_deinit();
	return 0;
}
