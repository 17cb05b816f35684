#include "base/AtomicFile.h"
#include "base/FileNameLocale.h"
#include "editor/Editor.h"

#include <physfs.h>

#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
	(void)argc;
	// a write past a file-size limit must fail and be reported, not end the editor
	AtomicFile::ignoreFileSizeSignal();
	// names with letters beyond ASCII are typed, shown and found as they are
	FileNameLocale::install();
	PHYSFS_init(argv[0]);
	std::unique_ptr<Editor> editor = Editor::create();
	// no display or no window: the editor has said why; a script starting it must see the failure
	if (!editor)
	{
		PHYSFS_deinit();
		return EXIT_FAILURE;
	}
	editor->run();
	// the editor has torn down its window and scene; it goes before the file system
	editor.reset();
	PHYSFS_deinit();
	return EXIT_SUCCESS;
}
