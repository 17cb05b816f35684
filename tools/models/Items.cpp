/*
 * Builds the pick-up items and the axis indicator out of simple solids in a MeshBuilder. The two
 * functions at the end pair a file name with a build function, which the caller runs on a builder.
 * The builder's current transform is shared state: it applies to the parts added after it, so the
 * functions here that set it reset it again.
 */
#include "Models.h"

#include <cmath>

using namespace irr;
using core::vector3df;
using namespace palette;

// Turns a part modelled along y onto x (0) or z (2); other values leave it upright. Both matrices
// are rotations, not mirrors, so faces keep their winding.
core::matrix4 alongAxis(int axis, const vector3df& at)
{
	core::matrix4 m;
	if (axis == 0)
	{
		// y goes to x, x to -y
		m[0] = 0, m[1] = -1, m[4] = 1, m[5] = 0;
	}
	else if (axis == 2)
	{
		// y goes to z, z to -y
		m[5] = 0, m[6] = 1, m[9] = -1, m[10] = 0;
	}
	m.setTranslation(at);
	return m;
}

core::matrix4 turnedAboutY(f32 degrees, const vector3df& at)
{
	core::matrix4 m;
	m.setRotationDegrees(vector3df(0, degrees, 0));
	m.setTranslation(at);
	return m;
}

namespace
{

// Sweeps a tube along an arc of radius 0.55 about (0, 0.75), from -55 to 55 degrees. At i = 7 the
// centre is (0, 0.2) and the radius peaks at 0.125.
void banana(MeshBuilder& m)
{
	std::vector<vector3df> centres;
	std::vector<f32> radii;
	const int steps = 14;
	for (int i = 0; i <= steps; ++i)
	{
		const f32 t = f32(i) / steps;
		const f32 a = (-55 + 110 * t) * core::DEGTORAD;
		centres.push_back(vector3df(0.55f * std::sin(a), 0.75f - 0.55f * std::cos(a), 0));
		radii.push_back(0.025f + 0.1f * std::sin(core::PI * t));
	}
	m.tube(centres, radii, 10, Banana);
	m.sphere(centres.front(), vector3df(0.035f), 4, 6, BananaTip);
	// The arc ends heading 55 degrees above x, which is y turned by -35, so the stem carries on
	// the curve.
	m.setTransform(core::matrix4().setRotationDegrees(vector3df(0, 0, -35)).setTranslation(centres.back()));
	m.cylinder(vector3df(0, -0.02f, 0), 0.03f, 0.025f, 0.12f, 6, BananaTip);
	m.resetTransform();
}

void giftBox(MeshBuilder& m)
{
	m.box(vector3df(0, 0.4f, 0), vector3df(0.8f), Red);
	// The ribbons are 0.82 against the box's 0.8, so they stand 0.01 proud instead of sharing its
	// faces.
	m.box(vector3df(0, 0.4f, 0), vector3df(0.16f, 0.82f, 0.82f), Yellow);
	m.box(vector3df(0, 0.4f, 0), vector3df(0.82f, 0.82f, 0.16f), Yellow);
	m.setTransform(turnedAboutY(0).setRotationDegrees(vector3df(0, 0, 30)).setTranslation(vector3df(-0.14f, 0.9f, 0)));
	m.sphere(vector3df(), vector3df(0.16f, 0.07f, 0.08f), 6, 10, Yellow);
	m.setTransform(turnedAboutY(0).setRotationDegrees(vector3df(0, 0, -30)).setTranslation(vector3df(0.14f, 0.9f, 0)));
	m.sphere(vector3df(), vector3df(0.16f, 0.07f, 0.08f), 6, 10, Yellow);
	m.resetTransform();
	m.sphere(vector3df(0, 0.84f, 0), vector3df(0.06f), 5, 8, Orange);
}

// Everything is raised by r * 0.35, the height of the flattened bottom cap, so the tank rests on y
// = 0.
void nitroTank(MeshBuilder& m, f32 r, f32 h, int bands)
{
	m.cylinder(vector3df(0, r * 0.35f, 0), r, r, h, 16, Blue);
	m.sphere(vector3df(0, r * 0.35f + h, 0), vector3df(r, r * 0.6f, r), 6, 16, Blue);
	m.sphere(vector3df(0, r * 0.35f, 0), vector3df(r, r * 0.35f, r), 6, 16, DarkBlue);
	// Bands divide the height evenly: two sit centred at h/3 and 2h/3, the h * 0.05 being half a
	// band.
	for (int b = 0; b < bands; ++b)
		m.cylinder(vector3df(0, r * 0.35f + h * (b + 1) / (bands + 1) - h * 0.05f, 0), r * 1.04f,
			r * 1.04f, h * 0.1f, 16, Yellow);
	m.cylinder(vector3df(0, r * 0.35f + h + r * 0.5f, 0), r * 0.25f, r * 0.25f, r * 0.45f, 10, Metal);
	m.box(vector3df(0, r * 0.35f + h + r * 1.0f, 0), vector3df(r * 0.9f, r * 0.15f, r * 0.2f), Red);
}

void smallNitro(MeshBuilder& m) { nitroTank(m, 0.18f, 0.45f, 1); }
void bigNitro(MeshBuilder& m) { nitroTank(m, 0.32f, 0.85f, 2); }

void indicator(MeshBuilder& m)
{
	// x: a red arrow, y: a green shaft with a cube, z: a blue shaft with a ball
	m.sphere(vector3df(), vector3df(2.2f), 8, 12, White);
	m.setTransform(alongAxis(0));
	m.cylinder(vector3df(0, 1.5f, 0), 0.8f, 0.8f, 12, 10, Red);
	m.cylinder(vector3df(0, 13.5f, 0), 2.4f, 0, 5.5f, 12, Red);
	m.setTransform(alongAxis(1));
	m.cylinder(vector3df(0, 1.5f, 0), 0.8f, 0.8f, 13, 10, Green);
	m.box(vector3df(0, 16, 0), vector3df(3.6f), Green);
	m.setTransform(alongAxis(2));
	m.cylinder(vector3df(0, 1.5f, 0), 0.8f, 0.8f, 13, 10, Blue);
	m.resetTransform();
	// Placed after the reset, so its position is in model axes; it overlaps the shaft's end at
	// 14.5.
	m.sphere(vector3df(0, 0, 16.5f), vector3df(2.4f), 8, 12, Blue);
}

} // namespace

std::vector<ModelRecipe> itemModels()
{
	return {{"banana", banana}, {"gift-box", giftBox}, {"nitrotank-small", smallNitro},
		{"nitrotank-big", bigNitro}};
}

ModelRecipe indicatorModel()
{
	return {"indicator", indicator};
}
