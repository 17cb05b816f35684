#ifndef VTE_COMMANDS_ICMD_H
#define VTE_COMMANDS_ICMD_H

//! One undoable edit. A command reaches the history already applied: whoever made
//! it has done the edit (by dragging, by a brush stroke, or by calling `redo` once).
class ICmd
{
public:
	//! Releases what the command holds; some commands remove hidden scene nodes for good here.
	virtual ~ICmd() = default;
	//! Applies the edit again.
	virtual void redo() = 0;
	//! Reverts the edit.
	virtual void undo() = 0;
	//! Takes in `next`, an applied edit that goes on this one (the next notch of the
	//! same drag), so that both are one step; false when they stay two. Only the
	//! history asks, and only while this is its newest step and nothing came between.
	virtual bool mergeWith(const ICmd& next)
	{
		(void)next;
		return false;
	}
};

#endif
