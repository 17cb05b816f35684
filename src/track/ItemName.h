#ifndef VTE_TRACK_ITEMNAME_H
#define VTE_TRACK_ITEMNAME_H

#include <irrlicht.h>

//! The node names that make an object a pick-up item, and their models.
class ItemName
{
public:
	static bool isItem(const irr::core::stringc& name) { return model(name) != nullptr; }
	//! The item's model path, or null for a name that is no item's.
	static const char* model(const irr::core::stringc& name)
	{
		static const char* const items[4][2] = {{"banana", "models/banana.b3d"},
			{"item", "models/gift-box.b3d"}, {"small-nitro", "models/nitrotank-small.b3d"},
			{"big-nitro", "models/nitrotank-big.b3d"}};
		for (const auto& item : items)
			if (name == item[0])
				return item[1];
		return nullptr;
	}
};

#endif
