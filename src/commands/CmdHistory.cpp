#include "commands/CmdHistory.h"

#include "commands/ICmd.h"

CmdHistory::~CmdHistory()
{
	clear();
}

void CmdHistory::add(ICmd* command)
{
	while (position != commands.end())
	{
		delete *position;
		position = commands.erase(position);
	}
	commands.push_back(command);
	position = commands.end();
}

void CmdHistory::undo()
{
	if (position == commands.begin())
		return;
	--position;
	(*position)->undo();
}

void CmdHistory::redo()
{
	if (position == commands.end())
		return;
	(*position)->redo();
	++position;
}

void CmdHistory::clear()
{
	for (ICmd* command : commands)
		delete command;
	commands.clear();
	position = commands.end();
}
