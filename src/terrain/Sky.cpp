#include "terrain/Sky.h"

#include "base/XmlText.h"
#include "base/TextureName.h"

#include <iostream>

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
	for (s32 i = 0; i < 6 && valid; ++i)
	{
		u8 n = 0;
		char text[256] = {};
		valid = file && file->read(&n, 1) == 1 && (n == 0 || file->read(text, n) == n);
		if (!valid)
			break;
		if (n < 1 || n > 200)
		{
			std::cerr << "File loading failed:" << " File contains invalid string size.\n";
			continue;
		}
		names[i] = fileTextureName(text);
		textures[i] = names[i].empty() ? nullptr : manager->getVideoDriver()->getTexture(names[i]);
	}
	build();
}

Sky::~Sky()
{
	if (node)
	{
		node->remove();
		node->drop();
	}
}

void Sky::set(s32 s, video::ITexture* texture)
{
	textures[s - 1] = texture;
	names[s - 1] = textureBaseName(texture);
}

void Sky::build()
{
	const bool visible = node && node->isVisible();
	if (node)
	{
		node->remove();
		node->drop();
	}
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

void Sky::setVisible(bool visible)
{
	if (node)
		node->setVisible(visible);
}

void Sky::notify(video::ITexture* texture)
{
	if (slot >= 1 && slot <= 6)
		set(slot, texture);
	build();
}

bool Sky::save(io::IWriteFile* file) const
{
	if (!file)
		return false;
	for (const core::stringc& name : names)
	{
		const u8 n = static_cast<u8>(core::min_(name.size() + 1, 255u));
		const u8 zero = 0;
		if (file->write(&n, 1) != 1 || file->write(name.c_str(), n - 1u) != n - 1 || file->write(&zero, 1) != 1)
			return false;
	}
	return true;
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
		line += XmlText::escape(names[order[i]].c_str());
	}
	return line + "\"/>\n";
}
