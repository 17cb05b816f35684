#include "commands/CmdHistory.h"

#include "commands/ICmd.h"

CmdHistory::~CmdHistory()
{
	// whoever listens may be gone already
	listener = nullptr;
	clear();
}

void CmdHistory::add(ICmd* command)
{
	// the saved state was among the undone commands: no position reaches it any more
	if (savedAt != Unreachable && savedAt > applied)
		savedAt = Unreachable;
	while (position != commands.end())
	{
		delete *position;
		position = commands.erase(position);
	}
	commands.push_back(command);
	position = commands.end();
	++applied;
	changed();
}

void CmdHistory::undo()
{
	if (position == commands.begin())
		return;
	--position;
	--applied;
	(*position)->undo();
	changed();
}

void CmdHistory::redo()
{
	if (position == commands.end())
		return;
	(*position)->redo();
	++position;
	++applied;
	changed();
}

void CmdHistory::clear()
{
	for (ICmd* command : commands)
		delete command;
	commands.clear();
	position = commands.end();
	applied = 0;
	savedAt = 0;
	changed();
}
