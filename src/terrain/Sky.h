#ifndef VTE_TERRAIN_SKY_H
#define VTE_TERRAIN_SKY_H

#include "base/ITextureSubscriber.h"

#include <irrlicht.h>

#include <string>

//! The six textures of the track's sky box and the sky-box node made from them.
//! Slots 1 to 6 are up, down, left, right, front, back. The node is hidden until
//! the 3D view shows it (in its camera state only).
class Sky : public ITextureSubscriber
{
public:
	//! The faces a new track's sky starts with, by bare name from the texture folder,
	//! in slot order.
	static constexpr const char* DefaultFaces[6] = {"summersky_t.jpg", "summersky_b.jpg", "summersky_w.jpg",
		"summersky_e.jpg", "summersky_n.jpg", "summersky_s.jpg"};

	Sky(irr::scene::ISceneManager* manager, irr::video::ITexture* up, irr::video::ITexture* down,
		irr::video::ITexture* left, irr::video::ITexture* right, irr::video::ITexture* front,
		irr::video::ITexture* back);
	//! Reads the sky record at the file's position: six counted names in slot order.
	//! A face whose texture can't be found keeps its name, so saving writes it back.
	Sky(irr::scene::ISceneManager* manager, irr::io::IReadFile* file);
	//! The sky of a new track: the default faces, each as the driver finds it.
	static Sky* makeDefault(irr::scene::ISceneManager* manager);
	~Sky() override;
	Sky(const Sky&) = delete;
	Sky& operator=(const Sky&) = delete;

	//! False when the record was cut short.
	bool isValid() const { return valid; }
	//! The texture of slot 1 to 6; null for any other slot.
	irr::video::ITexture* getTexture(irr::s32 slot) const;
	//! The name saved and exported for slot 1 to 6.
	irr::core::stringc getTextureName(irr::s32 slot) const;
	//! The name a track file gave slot 1 to 6, as the file holds it; empty for a sky
	//! not read from a file.
	irr::core::stringc getFileTextureName(irr::s32 slot) const;
	void setSlot(irr::s32 s) { slot = s; }
	irr::s32 getSlot() const { return slot; }
	irr::scene::ISceneNode* getNode() const { return node; }
	void setVisible(bool visible);

	//! Replaces the texture of the current slot and rebuilds the node, keeping its visibility.
	void notify(irr::video::ITexture* texture) override;
	//! Gives face 1 to 6 the texture and the name saved for it, and rebuilds the node.
	void setFace(irr::s32 face, irr::video::ITexture* texture, const irr::core::stringc& name);
	//! False when a write fell short.
	bool save(irr::io::IWriteFile* file) const;
	//! The sky-box line of scene.xml (faces up, down, right, left, back, front).
	std::string sceneLine() const;

private:
	void set(irr::s32 slot, irr::video::ITexture* texture);
	void build();

	irr::scene::ISceneManager* manager;
	//! which face the next `notify` replaces, 1 to 6
	irr::s32 slot = 1;
	irr::scene::ISceneNode* node = nullptr;
	irr::video::ITexture* textures[6] = {};
	irr::core::stringc names[6];
	irr::core::stringc fileNames[6];
	bool valid = true;
};

#endif
