#include "base/AtomicFile.h"
#include "editor/Editor.h"

#include <physfs.h>

int main(int argc, char** argv)
{
	(void)argc;
	// a write past a file-size limit must fail and be reported, not end the editor
	AtomicFile::ignoreFileSizeSignal();
	PHYSFS_init(argv[0]);
	if (Editor* editor = getEditor())
		editor->run();
	PHYSFS_deinit();
	return 0;
}
