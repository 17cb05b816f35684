#include "commands/CmdHistory.h"
#include "commands/ICmd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
//! A command over one shared value: redo sets `after`, undo sets `before`;
//! its destruction is logged so the order can be checked.
struct SetValue : ICmd
{
	SetValue(int& v, int before, int after, std::vector<int>* log) : Value(v), Before(before),
		After(after), Log(log)
	{
		Value = After; // handed over applied
	}
	~SetValue() override
	{
		if (Log)
			Log->push_back(After);
	}
	void redo() override { Value = After; }
	void undo() override { Value = Before; }
	int& Value;
	int Before, After;
	std::vector<int>* Log;
};
} // namespace

TEST(CmdHistory, UndoAndRedoAtTheEndsDoNothing)
{
	int v = 0;
	CmdHistory h;
	h.undo();
	h.redo();
	h.push(std::make_unique<SetValue>(v, 0, 1, nullptr));
	h.redo(); // nothing undone
	EXPECT_EQ(v, 1);
	h.undo();
	h.undo(); // everything undone already
	EXPECT_EQ(v, 0);
}

TEST(CmdHistory, NewEditAfterUndosDestroysTheRedoTailInListOrder)
{
	int v = 0;
	std::vector<int> destroyed;
	CmdHistory h;
	h.push(std::make_unique<SetValue>(v, 0, 1, &destroyed));
	h.push(std::make_unique<SetValue>(v, 1, 2, &destroyed));
	h.push(std::make_unique<SetValue>(v, 2, 3, &destroyed));
	h.undo();
	h.undo();
	EXPECT_EQ(v, 1);
	h.push(std::make_unique<SetValue>(v, 1, 10, &destroyed));
	EXPECT_EQ(destroyed, (std::vector<int>{2, 3}));
	EXPECT_EQ(h.size(), 2u);
	h.redo();
	EXPECT_EQ(v, 10);
	h.undo();
	EXPECT_EQ(v, 1);
	h.undo();
	EXPECT_EQ(v, 0);
}

TEST(CmdHistory, UndoUndoRedoRedoRestoresTheLastState)
{
	int v = 0;
	CmdHistory h;
	h.push(std::make_unique<SetValue>(v, 0, 5, nullptr));
	h.push(std::make_unique<SetValue>(v, 5, 7, nullptr));
	h.undo();
	h.undo();
	h.redo();
	h.redo();
	EXPECT_EQ(v, 7);
	EXPECT_FALSE(h.canRedo());
}

TEST(CmdHistory, ClearAndDestructionDestroyInListOrder)
{
	int v = 0;
	std::vector<int> destroyed;
	{
		CmdHistory h;
		h.push(std::make_unique<SetValue>(v, 0, 1, &destroyed));
		h.push(std::make_unique<SetValue>(v, 1, 2, &destroyed));
		h.undo(); // undone commands are destroyed too, in the same order
		h.clear();
		EXPECT_EQ(destroyed, (std::vector<int>{1, 2}));
		h.push(std::make_unique<SetValue>(v, 0, 3, &destroyed));
		h.undo();
		EXPECT_EQ(v, 0);
		h.push(std::make_unique<SetValue>(v, 0, 4, &destroyed));
		h.push(std::make_unique<SetValue>(v, 4, 5, &destroyed));
	}
	EXPECT_EQ(destroyed, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(CmdHistory, ModifiedMeansAwayFromTheSavedPositionWhicheverWayItWasLeft)
{
	struct Step
	{
		char action; // a add, u undo, r redo, s mark saved, x mark unsaved, c clear
		bool modified;
	} steps[] = {
		{'s', false}, {'a', true}, {'u', false}, {'r', true}, {'s', false}, {'u', true},
		{'r', false}, {'a', true}, {'u', false}, {'u', true},
		// a new command replaces the redo tail that held the saved state: no way back
		{'a', true}, {'u', true}, {'u', true}, {'r', true}, {'r', true},
		{'s', false}, {'x', true}, {'u', true}, {'r', true}, {'c', false}, {'u', false},
	};
	int v = 0;
	CmdHistory h;
	EXPECT_FALSE(h.isModified()) << "an empty history is the state on disk";
	int i = 0;
	for (const Step& s : steps)
	{
		switch (s.action)
		{
		case 'a': h.push(std::make_unique<SetValue>(v, v, v + 1, nullptr)); break;
		case 'u': h.undo(); break;
		case 'r': h.redo(); break;
		case 's': h.markSaved(); break;
		case 'x': h.markUnsaved(); break;
		case 'c': h.clear(); break;
		}
		EXPECT_EQ(h.isModified(), s.modified) << "step " << i << " '" << s.action << "'";
		++i;
	}
}

TEST(CmdHistory, TheListenerHearsWhatUndoAndRedoCanDoAfterEveryChange)
{
	struct Step
	{
		char action; // a add, u undo, r redo, c clear, s mark saved
		//! what it was told; a step that changes nothing tells nothing
		int told;
		bool canUndo, canRedo;
	} steps[] = {
		{'u', 0, false, false}, {'r', 0, false, false}, {'a', 1, true, false}, {'a', 1, true, false},
		{'u', 1, true, true}, {'u', 1, false, true}, {'u', 0, false, true}, {'r', 1, true, true},
		{'s', 0, true, true},
		// a new command after an undo drops the redo tail
		{'a', 1, true, false}, {'r', 0, true, false}, {'c', 1, false, false},
	};
	int v = 0;
	CmdHistory h;
	int told = 0;
	bool undoable = true, redoable = true;
	h.setListener([&](bool canUndo, bool canRedo) {
		++told;
		undoable = canUndo;
		redoable = canRedo;
		// what it is told is what the history says when asked
		EXPECT_EQ(canUndo, h.canUndo());
		EXPECT_EQ(canRedo, h.canRedo());
	});
	int i = 0;
	for (const Step& s : steps)
	{
		told = 0;
		switch (s.action)
		{
		case 'a': h.push(std::make_unique<SetValue>(v, v, v + 1, nullptr)); break;
		case 'u': h.undo(); break;
		case 'r': h.redo(); break;
		case 'c': h.clear(); break;
		case 's': h.markSaved(); break;
		}
		EXPECT_EQ(told, s.told) << "step " << i << " '" << s.action << "'";
		if (s.told)
		{
			EXPECT_EQ(undoable, s.canUndo) << "step " << i;
			EXPECT_EQ(redoable, s.canRedo) << "step " << i;
		}
		++i;
	}
}

TEST(CmdHistory, AHistoryGoingAwayTellsNobody)
{
	int v = 0;
	bool told = false;
	{
		CmdHistory h;
		h.push(std::make_unique<SetValue>(v, 0, 1, nullptr));
		h.setListener([&](bool, bool) { told = true; });
	}
	EXPECT_FALSE(told) << "whoever listened may be gone before the history";
}
