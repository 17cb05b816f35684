#ifndef VTE_COMMANDS_CHANGEVALUECMD_H
#define VTE_COMMANDS_CHANGEVALUECMD_H

#include "commands/ICmd.h"

#include <functional>
#include <memory>
#include <utility>

//! One value of the track changed from `before` to `after` (a texture, a sky face,
//! the music): redo puts the new value, undo the old one, through the setter the
//! maker hands in. Whoever holds the value must outlive the command.
template <class Value>
class ChangeValueCmd : public ICmd
{
public:
	using Put = std::function<void(const Value&)>;

	//! Puts `after` and returns the applied step, or null when the value is
	//! `before` already (nothing changed, nothing to undo).
	static std::unique_ptr<ICmd> change(Value before, Value after, Put put)
	{
		if (before == after || !put)
			return nullptr;
		std::unique_ptr<ICmd> cmd(new ChangeValueCmd(std::move(before), std::move(after), std::move(put)));
		cmd->redo();
		return cmd;
	}

	void redo() override { put(after); }
	void undo() override { put(before); }

private:
	ChangeValueCmd(Value before, Value after, Put put)
		: before(std::move(before)), after(std::move(after)), put(std::move(put))
	{
	}

	Value before;
	Value after;
	Put put;
};

#endif
