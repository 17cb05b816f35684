#ifndef VTE_TERRAIN_TERRAINSHADER_H
#define VTE_TERRAIN_TERRAINSHADER_H

#include <irrlicht.h>

#include <string>

//! The splatting shader: the splat map's red, green and blue weigh the ground
//! textures of layers 2 to 4, whatever weight is left goes to layer 5, lit by a
//! fixed light from straight above.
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

	//! Binds the samplers to the texture units of the terrain material's layers.
	void OnSetConstants(irr::video::IMaterialRendererServices* services, irr::s32 userData) override;
};

#endif
