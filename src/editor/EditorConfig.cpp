// The settings config.xml holds, as the editor takes them over and writes them back.
#include "editor/Editor.h"

using namespace irr;

void Editor::readConfig()
{
	const EditorSettings::Values values = settings.read();
	if (values.hasWindowSize)
		screenSize = values.windowSize;
	if (values.hasDataDir)
	{
		dataDir = values.dataDir;
		iconDir = dataDir + "editor/icons/";
	}
	if (values.hasGameExe)
		trial.setGameExe(values.gameExe);
}

void Editor::writeConfig()
{
	settings.write(trial.getGameExe(), screenSize);
}
