#include "terrain/TerrainShader.h"

#include "base/SceneLight.h"

#include <algorithm>
#include <iomanip>
#include <locale>
#include <sstream>

using namespace irr;

namespace
{
const char* const RendererName = "vte terrain splatting";
//! how much a slope's turn towards the side light changes its brightness
const f32 ReliefGain = 1.3f;
const f32 Darkest = 0.35f, Brightest = 1.3f;

std::string padded(const char* const* lines, std::size_t count, std::size_t width)
{
	std::string out;
	for (std::size_t i = 0; i < count; ++i)
	{
		// a line is never cut: the sources hold no line comments, so nothing runs on
		std::string line(lines[i]);
		line.resize(std::max(width, line.size()), ' ');
		out += line;
	}
	return out;
}
} // namespace

std::string TerrainShader::vertexSource()
{
	static const char* const lines[] = {
		"varying vec3 normal;",
		"varying vec2 ground;",
		"void main()",
		"{",
		"    gl_TexCoord[0] = gl_MultiTexCoord0;",
		"    gl_TexCoord[1] = gl_MultiTexCoord1;",
		"    gl_Position = ftransform();",
		"",
		"    normal = normalize(gl_Normal);",
		// the terrain is drawn untransformed: its vertices are world positions
		"    ground = gl_Vertex.xz;",
		"}",
	};
	return padded(lines, sizeof(lines) / sizeof(lines[0]), 47);
}

std::string TerrainShader::fragmentSource()
{
	// flat ground shows its textures as they are; a slope turned towards the side
	// light is brighter, one turned away darker, by how far it turns: gentle relief
	// reads from straight above, where the ground's upward light alone shows none
	const core::vector3df toSide = -SceneLight::sideDirection();
	// with a point whatever the locale: a comma would not compile
	std::ostringstream light;
	light.imbue(std::locale::classic());
	light << std::fixed << std::setprecision(3) << "    float light = clamp(1.0 + " << ReliefGain
		  << " * (dot(n, vec3(" << toSide.X << ", " << toSide.Y << ", " << toSide.Z << ")) - " << toSide.Y
		  << "), " << Darkest << ", " << Brightest << ");";
	const std::string lightLine = light.str();
	const char* const lines[] = {
		"uniform sampler2D splatting;",
		"uniform sampler2D terrain_1;",
		"uniform sampler2D terrain_2;",
		"uniform sampler2D terrain_3;",
		"uniform sampler2D terrain_4;",
		// the brush's centre on the ground (x, z) and its radius; no ring while the radius is 0
		"uniform vec4 brush;",
		"",
		"varying vec3 normal;",
		"varying vec2 ground;",
		"",
		"void main()",
		"{",
		"    vec4 splat = texture2D(splatting, gl_TexCoord[1].st);",
		"    vec4 t1 = texture2D(terrain_1, gl_TexCoord[0].st);",
		"    vec4 t2 = texture2D(terrain_2, gl_TexCoord[0].st);",
		"    vec4 t3 = texture2D(terrain_3, gl_TexCoord[0].st);",
		"    vec4 t4 = texture2D(terrain_4, gl_TexCoord[0].st);",
		"    vec3 n = normalize(normal);",
		lightLine.c_str(),
		"",
		"    gl_FragColor = (splat.r * t1 +",
		"        splat.g * t2 +",
		"        splat.b * t3 +",
		"        (1.0 - splat.r - splat.g - splat.b) * t4 )",
		"        * light;",
		// a line about two pixels wide at any zoom, along the ground where the brush ends
		"    float d = length(ground - brush.xy);",
		"    float w = fwidth(d);",
		"    float ring = 1.0 - smoothstep(w, 2.0 * w, abs(d - brush.z));",
		"    if (brush.z > 0.0)",
		"        gl_FragColor = mix(gl_FragColor, vec4(1.0, 0.1, 0.05, 1.0), ring);",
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
	const f32 brush[4] = {ring.X, ring.Y, ring.Z, 0.f};
	services->setPixelShaderConstant("brush", brush, 4);
}

void TerrainShader::OnSetMaterial(const video::SMaterial& material)
{
	ring = brushRing(material);
}

void TerrainShader::setBrushRing(video::SMaterial& material, f32 x, f32 z, f32 radius)
{
	material.MaterialTypeParam = x;
	material.MaterialTypeParam2 = z;
	material.Shininess = radius > 0.f ? radius : 0.f;
}

core::vector3df TerrainShader::brushRing(const video::SMaterial& material)
{
	return core::vector3df(material.MaterialTypeParam, material.MaterialTypeParam2, material.Shininess);
}
