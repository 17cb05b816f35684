#ifndef VTE_COMMANDS_CMDHISTORY_H
#define VTE_COMMANDS_CMDHISTORY_H

#include <cstddef>
#include <functional>
#include <iterator>
#include <list>
#include <utility>

class ICmd;

//! The linear undo history of the open track. Every command before the position is
//! applied, every command from it on is reverted. The history owns its commands and
//! destroys them in list order; nothing else keeps a command after handing it over.
class CmdHistory
{
public:
	CmdHistory() = default;
	~CmdHistory();
	CmdHistory(const CmdHistory&) = delete;
	CmdHistory& operator=(const CmdHistory&) = delete;

	//! Told what undo and redo can do after every change of the history: a command
	//! added, one undone or redone, the history cleared.
	using Listener = std::function<void(bool canUndo, bool canRedo)>;
	//! One listener at a time; an empty one tells nobody.
	void setListener(Listener newListener) { listener = std::move(newListener); }

	//! Destroys the redo tail (in list order), then appends the applied command.
	void add(ICmd* command);
	void undo();
	void redo();
	//! Destroys every command in list order.
	void clear();

	//! The present state is the one on disk (just saved or loaded).
	void markSaved() { savedAt = applied; }
	//! The state on disk can't be reached by undo or redo (a recovered copy, say).
	void markUnsaved() { savedAt = Unreachable; }
	//! Whether undo and redo have moved away from the state on disk.
	bool isModified() const { return applied != savedAt; }

	bool canUndo() const { return position != commands.begin(); }
	bool canRedo() const { return position != commands.end(); }
	std::size_t size() const { return commands.size(); }
	//! The command the next `undo` would revert; null when there is none.
	ICmd* last() const { return canUndo() ? *std::prev(position) : nullptr; }

private:
	void changed() const
	{
		if (listener)
			listener(canUndo(), canRedo());
	}

	std::list<ICmd*> commands;
	//! the first command that can be redone; the end when there is none
	std::list<ICmd*>::iterator position = commands.end();
	//! how many commands are applied, and how many were when the track was saved
	std::size_t applied = 0;
	static constexpr std::size_t Unreachable = static_cast<std::size_t>(-1);
	std::size_t savedAt = 0;
	Listener listener;
};

#endif
