#ifndef VTE_VIEWPORT_INDICATOR_H
#define VTE_VIEWPORT_INDICATOR_H

#include <irrlicht.h>

//! The orientation view in the window's bottom-left corner: a model seen from the
//! editing camera's direction, with its up vector and zoom. Each frame it renders
//! the scene from its own camera into a texture and copies the texture's centre
//! into the corner. The nodes and the texture belong to the engine.
class Indicator
{
public:
	//! P, T, U: the editing camera's position, target and up vector; W, H, n, f its
	//! orthographic view size and depth range. `modelPath` names the model's mesh.
	Indicator(irr::scene::ISceneManager* sceneManager, const irr::io::path& modelPath,
		const irr::core::vector3df& P, const irr::core::vector3df& T, const irr::core::vector3df& U,
		irr::f32 W, irr::f32 H, irr::f32 n, irr::f32 f);
	Indicator(const Indicator&) = delete;
	Indicator& operator=(const Indicator&) = delete;

	void setCamera(const irr::core::vector3df& P, const irr::core::vector3df& T,
		const irr::core::vector3df& U);
	void setProjection(irr::f32 W, irr::f32 H, irr::f32 n, irr::f32 f);

	//! Draws the scene into the texture, then makes the window the render target
	//! again, cleared to the background grey. Call right after beginning the scene.
	void renderToTexture();
	//! What renderToTexture leaves on the window, without the scene pass: for the
	//! frames in which the corner isn't drawn.
	void clearScreen();
	//! Copies the centre of the texture into the window's bottom-left corner.
	void draw();
	//! A new texture of the window's current size.
	void resize();

	//! The indicator camera stands this far to the side of the editing camera,
	//! away from the track.
	static const irr::core::vector3df Offset;

	//! The corner square `draw` fills, and the part of the texture it shows.
	irr::core::recti cornerRect() const;
	irr::core::recti sourceRect() const;

	irr::scene::ICameraSceneNode* getCamera() const { return camera; }
	irr::scene::IAnimatedMeshSceneNode* getModel() const { return model; }
	irr::video::ITexture* getTexture() const { return texture; }

private:
	void makeTexture();

	irr::video::IVideoDriver* driver;
	irr::scene::ISceneManager* sceneManager;
	irr::scene::ICameraSceneNode* camera = nullptr;
	irr::video::ITexture* texture = nullptr;
	irr::scene::IAnimatedMeshSceneNode* model = nullptr;
	irr::u32 width = 0, height = 0;
};

#endif
