#include "commands/CmdHistory.h"

CmdHistory::~CmdHistory()
{
	// whoever listens may be gone already
	listener = nullptr;
	clear();
}

void CmdHistory::dropRedoTail()
{
	// the saved state was among the undone commands: no position reaches it any more
	if (savedAt != Unreachable && savedAt > applied)
		savedAt = Unreachable;
	// in list order, as the commands were made: a later one may hold what an earlier made
	while (position != commands.end())
		position = commands.erase(position);
}

void CmdHistory::push(std::unique_ptr<ICmd> command)
{
	if (!command)
		return;
	const bool merged = !sealed && !canRedo() && canUndo() && savedAt != applied
		&& std::prev(position)->get()->mergeWith(*command);
	sealed = false;
	if (merged)
	{
		changed();
		return;
	}
	dropRedoTail();
	commands.push_back(std::move(command));
	position = commands.end();
	++applied;
	changed();
}

void CmdHistory::undo()
{
	sealed = true;
	if (position == commands.begin())
		return;
	--position;
	--applied;
	(*position)->undo();
	changed();
}

void CmdHistory::redo()
{
	sealed = true;
	if (position == commands.end())
		return;
	(*position)->redo();
	++position;
	++applied;
	changed();
}

void CmdHistory::clear()
{
	// list order, front first, as the commands were made
	while (!commands.empty())
		commands.pop_front();
	position = commands.end();
	applied = 0;
	savedAt = 0;
	sealed = true;
	changed();
}
