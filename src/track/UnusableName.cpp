/*
 * Words the messages about a name from a track file that could not be used, and tells whether its
 * replacement is still in the track. Both messages start from the same subject text, and the names
 * in them pass through XmlText::shown first. The kind picks the branch and decides what index,
 * owner and road mean.
 */
#include "track/UnusableName.h"

#include "base/TextureName.h"
#include "base/XmlText.h"
#include "roads/Road.h"
#include "terrain/Sky.h"
#include "terrain/Terrain.h"
#include "track/Track.h"

using namespace irr;

namespace
{
//! The sky's slots as the terrain panel's sky buttons name them.
const char* const SkySlots[6] = {"Up", "Down", "Left", "Right", "Front", "Back"};
} // namespace

std::string UnusableName::what() const
{
	switch (kind)
	{
	case Kind::Ground:
		return "Ground texture " + std::to_string(index);
	case Kind::Sky:
		// Slots count from 1, so 1 gives "Up" and 6 gives "Back"; 0 or 7 gives "?" instead of
		// reading outside the array.
		return std::string("Sky texture ") + (index >= 1 && index <= 6 ? SkySlots[index - 1] : "?");
	case Kind::RoadTexture:
		return "Road \"" + XmlText::shown(owner) + "\"'s texture";
	case Kind::Music:
		return "The music";
	case Kind::Object:
		break;
	}
	return "Object " + std::to_string(index);
}

std::string UnusableName::warning() const
{
	std::string subject = what();
	// Turns "Ground" into "ground" for use inside a sentence; the arithmetic needs every text from
	// what() to start with an ASCII capital.
	subject[0] = static_cast<char>(subject[0] - 'A' + 'a');
	std::string instead;
	if (kind == Kind::Object)
		instead = "leaves it out";
	else if (!used.empty())
		instead = "uses '" + XmlText::shown(used) + "' instead";
	else
		instead = kind == Kind::Music ? "uses no music" : kind == Kind::RoadTexture ? "uses no texture on it"
																				 : "uses no texture there";
	return "Warning: " + subject + " '" + XmlText::shown(name) + "' of the track file " + reason + ": the editor "
		+ instead + ".";
}

std::string UnusableName::finding() const
{
	const std::string named = what() + " is '" + XmlText::shown(name) + "'";
	if (kind == Kind::Object)
		return named + ": it " + reason + ", and the editor left it out; place it again from the objects panel";
	std::string fix;
	if (!used.empty())
		fix = "the export names '" + XmlText::shown(used) + "' instead; ";
	switch (kind)
	{
	case Kind::RoadTexture:
		fix += "select the road and pick a texture in the road panel";
		break;
	case Kind::Music:
		fix += "pick music with the tool bar's Music button";
		break;
	default:
		fix += "pick a texture in the terrain panel";
	}
	return named + ": the game can't load it; " + fix;
}

bool UnusableName::holds(const Track& track) const
{
	// An empty used matches a place that still has no name, so the answer stays true until
	// something is picked there.
	switch (kind)
	{
	case Kind::Ground:
		return track.getTerrain()
			&& std::string(textureBaseName(track.getTerrain()->getGroundTexture(static_cast<s32>(index) + 1)).c_str())
			== used;
	case Kind::Sky:
		return track.getSky() && std::string(track.getSky()->getTextureName(static_cast<s32>(index)).c_str()) == used;
	case Kind::RoadTexture:
		// The track's own pointers are searched for the stored address, so the pointer to a
		// deleted road is not dereferenced; with no match the answer is false.
		for (u32 i = 0; i < track.getRoads().size(); ++i)
			if (track.getRoads()[i] == road)
			{
				const Road* textured = dynamic_cast<const Road*>(track.getRoads()[i]);
				return textured && std::string(textured->getTextureName().c_str()) == used;
			}
		return false;
	case Kind::Music:
		return std::string(track.getMusic().c_str()) == used;
	case Kind::Object:
		break;
	}
	// nothing the designer does brings a left-out object back
	return true;
}
