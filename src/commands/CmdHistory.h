#ifndef VTE_COMMANDS_CMDHISTORY_H
#define VTE_COMMANDS_CMDHISTORY_H

#include "commands/ICmdSink.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <list>
#include <memory>
#include <utility>

//! The linear undo history of the open track. Every command before the position is
//! applied, every command from it on is reverted. The history owns its commands and
//! destroys them in list order; nothing else keeps a command after handing it over.
class CmdHistory : public ICmdSink
{
public:
	CmdHistory() = default;
	~CmdHistory() override;
	CmdHistory(const CmdHistory&) = delete;
	CmdHistory& operator=(const CmdHistory&) = delete;

	//! Told what undo and redo can do after every change of the history: a command
	//! added, one undone or redone, the history cleared.
	using Listener = std::function<void(bool canUndo, bool canRedo)>;
	//! One listener at a time; an empty one tells nobody.
	void setListener(Listener newListener) { listener = std::move(newListener); }

	//! Destroys the redo tail (in list order), then appends the applied command, or
	//! folds it into the newest one when that takes it (`ICmd::mergeWith`) and the
	//! history was not sealed since.
	void push(std::unique_ptr<ICmd> command) override;
	//! The next command pushed is a step of its own, even if the newest could take it
	//! in (a new press of the mouse, a check box).
	void seal() { sealed = true; }
	void undo();
	void redo();
	//! Destroys every command in list order.
	void clear();

	//! The present state is the one on disk (just saved or loaded).
	void markSaved()
	{
		savedAt = applied;
		sealed = true;
	}
	//! The state on disk can't be reached by undo or redo (a recovered copy, say).
	void markUnsaved()
	{
		savedAt = Unreachable;
		sealed = true;
	}
	//! Whether undo and redo have moved away from the state on disk.
	bool isModified() const { return applied != savedAt; }

	bool canUndo() const { return position != commands.begin(); }
	bool canRedo() const { return position != commands.end(); }
	std::size_t size() const { return commands.size(); }
	//! The command the next `undo` would revert; null when there is none.
	const ICmd* last() const { return canUndo() ? std::prev(position)->get() : nullptr; }

private:
	void changed() const
	{
		if (listener)
			listener(canUndo(), canRedo());
	}
	void dropRedoTail();

	std::list<std::unique_ptr<ICmd>> commands;
	//! the first command that can be redone; the end when there is none
	std::list<std::unique_ptr<ICmd>>::iterator position = commands.end();
	//! how many commands are applied, and how many were when the track was saved
	std::size_t applied = 0;
	static constexpr std::size_t Unreachable = static_cast<std::size_t>(-1);
	std::size_t savedAt = 0;
	//! the newest step takes no more in
	bool sealed = true;
	Listener listener;
};

#endif
