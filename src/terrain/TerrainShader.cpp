#include "terrain/TerrainShader.h"

using namespace irr;

namespace
{
const char* const RendererName = "vte terrain splatting";

std::string padded(const char* const* lines, std::size_t count, std::size_t width)
{
	std::string out;
	for (std::size_t i = 0; i < count; ++i)
	{
		std::string line(lines[i]);
		line.resize(width, ' ');
		out += line;
	}
	return out;
}
} // namespace

std::string TerrainShader::vertexSource()
{
	static const char* const lines[] = {
		"varying vec3 normal;",
		"void main()",
		"{",
		"    gl_TexCoord[0] = gl_MultiTexCoord0;",
		"    gl_TexCoord[1] = gl_MultiTexCoord1;",
		"    gl_Position = ftransform();",
		"",
		"    normal = normalize(gl_Normal);",
		"}",
	};
	return padded(lines, sizeof(lines) / sizeof(lines[0]), 47);
}

std::string TerrainShader::fragmentSource()
{
	static const char* const lines[] = {
		"uniform sampler2D splatting;",
		"uniform sampler2D terrain_1;",
		"uniform sampler2D terrain_2;",
		"uniform sampler2D terrain_3;",
		"uniform sampler2D terrain_4;",
		"",
		"varying vec3 normal;",
		"",
		"void main()",
		"{",
		"    vec4 splat = texture2D(splatting, gl_TexCoord[1].st);",
		"    vec4 t1 = texture2D(terrain_1, gl_TexCoord[0].st);",
		"    vec4 t2 = texture2D(terrain_2, gl_TexCoord[0].st);",
		"    vec4 t3 = texture2D(terrain_3, gl_TexCoord[0].st);",
		"    vec4 t4 = texture2D(terrain_4, gl_TexCoord[0].st);",
		"",
		"    gl_FragColor = (splat.r * t1 +",
		"        splat.g * t2 +",
		"        splat.b * t3 +",
		"        (1.0 - splat.r - splat.g - splat.b) * t4 )",
		"        * min(1.0, 0.1 + dot(vec3(0, 1, 0), normal));",
		"}",
	};
	return padded(lines, sizeof(lines) / sizeof(lines[0]), 60);
}

video::E_MATERIAL_TYPE TerrainShader::materialType(video::IVideoDriver* driver)
{
	for (u32 i = 0; i < driver->getMaterialRendererCount(); ++i)
	{
		const c8* name = driver->getMaterialRendererName(i);
		if (name && core::stringc(name) == RendererName)
			return static_cast<video::E_MATERIAL_TYPE>(i);
	}
	video::IGPUProgrammingServices* gpu = driver->getGPUProgrammingServices();
	if (!gpu)
		return video::EMT_SOLID;
	TerrainShader* callback = new TerrainShader;
	const std::string vs = vertexSource();
	const std::string fs = fragmentSource();
	const s32 type = gpu->addHighLevelShaderMaterial(vs.c_str(), "main", video::EVST_VS_1_1, fs.c_str(),
		"main", video::EPST_PS_1_1, callback, video::EMT_SOLID, 0, video::EGSL_DEFAULT);
	callback->drop(); // the material renderer keeps its own reference
	if (type < 0)
		return video::EMT_SOLID;
	driver->setMaterialRendererName(type, RendererName);
	return static_cast<video::E_MATERIAL_TYPE>(type);
}

void TerrainShader::OnSetConstants(video::IMaterialRendererServices* services, s32)
{
	static const struct
	{
		const c8* name;
		s32 unit;
	} samplers[] = {{"splatting", 1}, {"terrain_1", 2}, {"terrain_2", 3}, {"terrain_3", 4}, {"terrain_4", 5}};
	for (const auto& s : samplers)
		services->setPixelShaderConstant(s.name, &s.unit, 1);
}
