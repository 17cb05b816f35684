#ifndef VTE_TOOLS_SKYBOX_H
#define VTE_TOOLS_SKYBOX_H

//! The six faces of the engine's sky box as it lays them out: pixel (u, v) of a
//! face (0 to 1, v down the picture) shows the direction origin + u·du + v·dv.
//! Painting every face from one function of the direction makes the edges meet.
struct SkyFace
{
	const char* suffix; //!< file name ending: t, b, w, e, n, s
	float origin[3];
	float du[3];
	float dv[3];
};

//! In the order up, down, left, right, front, back.
extern const SkyFace skyFaces[6];

#endif
