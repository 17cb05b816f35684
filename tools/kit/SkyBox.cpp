#include "SkyBox.h"

// read off the engine's sky box node: front looks along -z, left is the +x face
const SkyFace skyFaces[6] = {
	{"t", {-1, 1, 1}, {0, 0, -2}, {2, 0, 0}},
	{"b", {1, -1, 1}, {0, 0, -2}, {-2, 0, 0}},
	{"w", {1, 1, 1}, {0, 0, -2}, {0, -2, 0}},
	{"e", {-1, 1, -1}, {0, 0, 2}, {0, -2, 0}},
	{"n", {1, 1, -1}, {-2, 0, 0}, {0, -2, 0}},
	{"s", {-1, 1, 1}, {2, 0, 0}, {0, -2, 0}},
};
