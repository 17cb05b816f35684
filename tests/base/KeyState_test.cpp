/*
 * Checks the mapping from engine key codes to the flags of KeyState. One table pairs each tracked
 * code with its field through a member pointer; the tests set codes from it, then scan the same
 * table for flags that should not be set.
 */
#include "base/KeyState.h"

#include <gtest/gtest.h>

using namespace irr;

namespace
{
struct KeyCase
{
	EKEY_CODE key;
	bool KeyState::*field;
};

// Two codes may share a field, as KEY_HOME and KEY_NUMPAD5 do. anyHeld sees only fields named
// here, so a newly tracked key needs a row or its stray flags go unnoticed.
const KeyCase Tracked[] = {
	{KEY_KEY_W, &KeyState::keyW}, {KEY_KEY_A, &KeyState::keyA}, {KEY_KEY_S, &KeyState::keyS},
	{KEY_KEY_D, &KeyState::keyD}, {KEY_KEY_R, &KeyState::keyR}, {KEY_KEY_G, &KeyState::keyG},
	{KEY_DELETE, &KeyState::keyDelete}, {KEY_SPACE, &KeyState::keySpace},
	{KEY_CONTROL, &KeyState::keyCtrl}, {KEY_LCONTROL, &KeyState::keyCtrl},
	{KEY_INSERT, &KeyState::keyPad0}, {KEY_NUMPAD0, &KeyState::keyPad0},
	{KEY_END, &KeyState::keyPad1}, {KEY_NUMPAD1, &KeyState::keyPad1},
	{KEY_DOWN, &KeyState::keyPad2}, {KEY_NUMPAD2, &KeyState::keyPad2},
	{KEY_LEFT, &KeyState::keyPad4}, {KEY_NUMPAD4, &KeyState::keyPad4},
	{KEY_HOME, &KeyState::keyPad5}, {KEY_NUMPAD5, &KeyState::keyPad5},
	{KEY_RIGHT, &KeyState::keyPad6}, {KEY_NUMPAD6, &KeyState::keyPad6},
	{KEY_UP, &KeyState::keyPad8}, {KEY_NUMPAD8, &KeyState::keyPad8},
	{KEY_SHIFT, &KeyState::keyShift}, {KEY_LSHIFT, &KeyState::keyShift},
};

bool anyHeld(const KeyState& k)
{
	for (const KeyCase& c : Tracked)
		if (k.*c.field)
			return true;
	return false;
}
} // namespace

TEST(KeyState, EachCodeSetsExactlyItsOwnField)
{
	for (const KeyCase& c : Tracked)
	{
		KeyState k;
		k.set(c.key, true);
		EXPECT_TRUE(k.*c.field) << "key 0x" << std::hex << c.key;
		// Clearing the expected field by hand leaves only flags that the code set by mistake.
		k.*c.field = false;
		EXPECT_FALSE(anyHeld(k)) << "key 0x" << std::hex << c.key << " set another field too";

		k.set(c.key, true);
		k.set(c.key, false);
		EXPECT_FALSE(k.*c.field);
	}
}

TEST(KeyState, RightHandModifiersAndOtherKeysAreNotTracked)
{
	KeyState k;
	// KEY_NUMPAD3 is among these because not every keypad digit has a field.
	for (EKEY_CODE key : {KEY_RSHIFT, KEY_RCONTROL, KEY_KEY_Q, KEY_KEY_Z, KEY_ESCAPE, KEY_NUMPAD3})
		k.set(key, true);
	EXPECT_FALSE(anyHeld(k));
}

TEST(KeyState, GenericAndLeftCodesShareOneField)
{
	KeyState k;
	k.set(KEY_LSHIFT, true);
	k.set(KEY_SHIFT, false); // the release may arrive under the generic code
	EXPECT_FALSE(k.keyShift);
}
