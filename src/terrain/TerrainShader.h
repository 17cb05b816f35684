#ifndef VTE_TERRAIN_TERRAINSHADER_H
#define VTE_TERRAIN_TERRAINSHADER_H

#include <irrlicht.h>

#include <string>

//! The splatting shader: the splat map's red, green and blue weigh the ground
//! textures of layers 2 to 4, whatever weight is left goes to layer 5, lit by a
//! the view's side light (SceneLight) so that its relief shows, with the brush's
//! outline drawn on the ground.
//!
//! The engine keeps a shader's constant callback for the driver's whole life, so
//! the callback is this small object rather than a terrain, which may be long gone
//! by then; and one material type per driver serves every terrain.
class TerrainShader : public irr::video::IShaderConstantSetCallBack
{
public:
	//! The terrain material type on this driver, built on first use; EMT_SOLID when
	//! the driver can't build shaders.
	static irr::video::E_MATERIAL_TYPE materialType(irr::video::IVideoDriver* driver);

	//! The sources as handed to the engine: each line padded with blanks to a fixed
	//! width, the lines joined without line breaks.
	static std::string vertexSource();
	static std::string fragmentSource();

	//! Where the next draw with `material` shows the brush's outline: a ring of
	//! `radius` around (x, z) on the ground, none for a radius of 0. The material
	//! carries it (in fields the shader has no other use for), since the callback
	//! serves every terrain and outlives them.
	static void setBrushRing(irr::video::SMaterial& material, irr::f32 x, irr::f32 z, irr::f32 radius);
	//! The ring `material` carries: x, z, radius.
	static irr::core::vector3df brushRing(const irr::video::SMaterial& material);

	void OnSetMaterial(const irr::video::SMaterial& material) override;
	//! Binds the samplers to the texture units of the terrain material's layers
	//! and hands the shader the brush ring.
	void OnSetConstants(irr::video::IMaterialRendererServices* services, irr::s32 userData) override;

private:
	irr::core::vector3df ring;
};

#endif
