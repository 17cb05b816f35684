/*
 * Keeps six face textures with their names and shows them as an Irrlicht sky box. The node takes
 * its textures when it is created, so changing a face goes through build, which replaces the whole
 * node. Faces come from given textures or from six names read from a file; save writes the current
 * names in that same order, while sceneLine lists them in another.
 */
#include "terrain/Sky.h"

#include "base/DataFile.h"
#include "base/RecordReader.h"
#include "base/RecordWriter.h"
#include "base/TextureName.h"
#include "base/XmlText.h"

using namespace irr;

Sky::Sky(scene::ISceneManager* manager, video::ITexture* up, video::ITexture* down, video::ITexture* left,
	video::ITexture* right, video::ITexture* front, video::ITexture* back)
	: manager(manager)
{
	video::ITexture* const faces[6] = {up, down, left, right, front, back};
	for (s32 i = 0; i < 6; ++i)
		set(i + 1, faces[i]);
	build();
}

Sky::Sky(scene::ISceneManager* manager, io::IReadFile* file) : manager(manager)
{
	RecordReader in(file);
	// Stops at the first failed read; the sky is still built from the faces read so far, and valid
	// records the failure.
	for (s32 i = 0; i < 6 && in.ok(); ++i)
	{
		names[i] = in.readTextureName(&fileNames[i]);
		bool refused = false;
		textures[i] = names[i].empty() ? nullptr : DataFile::texture(manager, names[i], &refused);
		// a name that leads nowhere safe is not kept to be saved and exported again
		if (refused)
			names[i] = "";
	}
	valid = file && in.ok();
	build();
}

Sky* Sky::makeDefault(scene::ISceneManager* manager)
{
	video::IVideoDriver* driver = manager->getVideoDriver();
	video::ITexture* faces[6];
	for (s32 i = 0; i < 6; ++i)
		faces[i] = driver->getTexture(DefaultFaces[i]);
	// The caller owns the sky returned.
	return new Sky(manager, faces[0], faces[1], faces[2], faces[3], faces[4], faces[5]);
}

Sky::~Sky()
{
	if (node)
	{
		// Two separate steps: remove takes the node out of the scene, drop releases the reference
		// that build grabbed.
		node->remove();
		node->drop();
	}
}

void Sky::set(s32 s, video::ITexture* texture)
{
	// Faces count from 1 for callers and from 0 in the arrays. There is no range check here, so s
	// must already be 1 to 6.
	textures[s - 1] = texture;
	names[s - 1] = textureBaseName(texture);
}

void Sky::build()
{
	// A rebuild carries the visibility over; the first build has no node to ask, so a new sky
	// starts hidden.
	const bool visible = node && node->isVisible();
	if (node)
	{
		node->remove();
		node->drop();
	}
	// Overwrites the released pointer even on failure, when it becomes null and the node tests
	// elsewhere skip it.
	node = manager->addSkyBoxSceneNode(textures[0], textures[1], textures[2], textures[3], textures[4],
		textures[5], nullptr, -1);
	if (!node)
		return;
	node->grab(); // kept alive even if someone clears the scene under us
	node->setVisible(visible);
}

video::ITexture* Sky::getTexture(s32 s) const
{
	return s >= 1 && s <= 6 ? textures[s - 1] : nullptr;
}

core::stringc Sky::getTextureName(s32 s) const
{
	return s >= 1 && s <= 6 ? names[s - 1] : core::stringc();
}

core::stringc Sky::getFileTextureName(s32 s) const
{
	return s >= 1 && s <= 6 ? fileNames[s - 1] : core::stringc();
}

void Sky::setVisible(bool visible)
{
	if (node)
		node->setVisible(visible);
}

void Sky::notify(video::ITexture* texture)
{
	if (slot >= 1 && slot <= 6)
		set(slot, texture);
	// Runs even when slot names no face; the node is then rebuilt with the same textures.
	build();
}

void Sky::setFace(s32 face, video::ITexture* texture, const core::stringc& name)
{
	if (face < 1 || face > 6)
		return;
	textures[face - 1] = texture;
	// The name is taken as given, not derived from the texture as set does, so it survives a null
	// texture.
	names[face - 1] = name;
	build();
}

bool Sky::save(io::IWriteFile* file) const
{
	RecordWriter out(file);
	for (const core::stringc& name : names)
		out.writeCString(name);
	return out.ok();
}

std::string Sky::sceneLine() const
{
	// right before left and back before front: the order the game reads
	static const int order[6] = {0, 1, 3, 2, 5, 4};
	std::string line = "  <sky-box texture=\"";
	for (int i = 0; i < 6; ++i)
	{
		if (i)
			line += ' ';
		// The third name written is names[3], the right face, and the fifth is names[5], the back.
		line += XmlText::escape(names[order[i]].c_str());
	}
	return line + "\"/>\n";
}
