/*
 * Builds scenery models in code from boxes, cylinders, spheres and flat faces, and lists them in a
 * table for callers. A builder adds its solids to the MeshBuilder it is given, with y up and the
 * ground at y = 0. Boxes are placed by centre and full size, cylinders by the centre of their
 * lower end, spheres by centre and radii. The builders are private here and leave only as function
 * pointers in libraryEntries(). A transform applies to the solids added after it, so a builder
 * that sets one also resets it.
 */
#include "Models.h"

#include <cmath>

using namespace irr;
using core::vector3df;
using namespace palette;

namespace
{

void pineTree(MeshBuilder& m)
{
	m.cylinder(vector3df(), 0.28f, 0.2f, 1.4f, 8, Brown);
	// The cones overlap so that no gap shows between them: bases at 1.1, 2.4 and 3.7, tops at 3.3,
	// 4.3 and 5.3. The trunk is 1.4 high and ends inside the lowest cone.
	for (int i = 0; i < 3; ++i)
		m.cylinder(vector3df(0, 1.1f + 1.3f * i, 0), 1.7f - 0.4f * i, 0, 2.2f - 0.3f * i, 10, Pine);
}

void oakTree(MeshBuilder& m)
{
	m.cylinder(vector3df(), 0.35f, 0.25f, 2.4f, 8, Brown);
	// The lowest crowns reach down to 2.9 - 1.1 = 1.8, so the trunk's end at 2.4 stays buried in
	// leaves.
	const vector3df crowns[] = {{0, 3.4f, 0}, {1, 2.9f, 0.3f}, {-0.9f, 3, -0.2f}, {0.2f, 2.9f, 1}, {-0.2f, 3, -1}};
	for (const vector3df& c : crowns)
		m.sphere(c, vector3df(1.3f, 1.1f, 1.3f), 7, 10, Leaf);
}

void bush(MeshBuilder& m)
{
	// All three spheres dip slightly below y = 0 (this one to -0.1), which hides their curved
	// undersides on flat ground.
	m.sphere(vector3df(0, 0.5f, 0), vector3df(0.8f, 0.6f, 0.8f), 6, 10, DarkGreen);
	m.sphere(vector3df(0.6f, 0.4f, 0.2f), vector3df(0.55f, 0.45f, 0.55f), 6, 10, Leaf);
	m.sphere(vector3df(-0.5f, 0.35f, -0.3f), vector3df(0.5f, 0.4f, 0.5f), 6, 10, Leaf);
}

void boulder(MeshBuilder& m)
{
	m.sphere(vector3df(0, 0.55f, 0), vector3df(1.1f, 0.75f, 0.9f), 5, 7, Stone);
	m.sphere(vector3df(0.55f, 0.9f, 0.2f), vector3df(0.5f, 0.4f, 0.45f), 4, 6, DarkStone);
}

void rockPile(MeshBuilder& m)
{
	// Positions and sizes are paired by index, so both arrays and the loop bound must change
	// together. The last rock, at 0.65, lies on top of the others.
	const vector3df at[] = {{0, 0.3f, 0}, {0.7f, 0.2f, 0.3f}, {-0.5f, 0.25f, 0.5f}, {0.1f, 0.22f, -0.7f}, {0.2f, 0.65f, 0.1f}};
	const f32 size[] = {0.5f, 0.35f, 0.4f, 0.35f, 0.3f};
	for (int i = 0; i < 5; ++i)
		m.sphere(at[i], vector3df(size[i], size[i] * 0.75f, size[i] * 0.9f), 4, 6, i & 1 ? DarkStone : Stone);
}

void mushroom(MeshBuilder& m)
{
	m.cylinder(vector3df(), 0.22f, 0.17f, 0.8f, 10, White);
	m.sphere(vector3df(0, 0.85f, 0), vector3df(0.65f, 0.35f, 0.65f), 8, 14, Red);
	const vector3df spots[] = {{0, 1.18f, 0}, {0.35f, 1.05f, 0.15f}, {-0.3f, 1.06f, 0.2f}, {0.05f, 1.04f, -0.38f}, {-0.2f, 0.98f, -0.45f}};
	for (const vector3df& s : spots)
		m.sphere(s, vector3df(0.08f, 0.04f, 0.08f), 3, 6, White);
}

void cactus(MeshBuilder& m)
{
	m.cylinder(vector3df(), 0.3f, 0.3f, 2.4f, 10, DarkGreen);
	m.sphere(vector3df(0, 2.4f, 0), vector3df(0.3f), 5, 10, DarkGreen);
	// Turns the next cylinder's axis to x. The arm starts at x = 0.2, inside the trunk's radius of
	// 0.3, and ends at 0.8, inside the upright part centred on 0.75.
	m.setTransform(alongAxis(0, vector3df(0.2f, 1.1f, 0)));
	m.cylinder(vector3df(), 0.18f, 0.18f, 0.6f, 8, Green);
	// Without this the upright arm and its round end would be turned and moved as well.
	m.resetTransform();
	m.cylinder(vector3df(0.75f, 1.1f, 0), 0.18f, 0.18f, 0.7f, 8, Green);
	m.sphere(vector3df(0.75f, 1.8f, 0), vector3df(0.18f), 4, 8, Green);
}

void trafficCone(MeshBuilder& m)
{
	m.box(vector3df(0, 0.04f, 0), vector3df(0.7f, 0.08f, 0.7f), Black);
	m.cylinder(vector3df(0, 0.08f, 0), 0.28f, 0.04f, 0.9f, 14, Orange);
	m.cylinder(vector3df(0, 0.42f, 0), 0.185f, 0.145f, 0.16f, 14, White, false);
}

void tyreStack(MeshBuilder& m)
{
	for (int i = 0; i < 3; ++i)
	{
		m.cylinder(vector3df(0, 0.32f * i, 0), 0.5f, 0.5f, 0.3f, 16, Rubber);
		// The disc starts 0.001 above the tyre's top face, so the two do not share a plane and
		// flicker. It ends at 0.311, below the next tyre at 0.32.
		m.cylinder(vector3df(0, 0.32f * i + 0.301f, 0), 0.28f, 0.28f, 0.0f + 0.01f, 12, DarkGrey);
	}
}

void barrier(MeshBuilder& m)
{
	// Centres run from -1.25 to 1.25 in steps of one block width, so the blocks touch and fill x
	// from -1.5 to 1.5.
	for (int i = 0; i < 6; ++i)
		m.box(vector3df(-1.25f + 0.5f * i, 0.4f, 0), vector3df(0.5f, 0.8f, 0.4f), i & 1 ? White : Red);
}

void fence(MeshBuilder& m)
{
	for (int i = 0; i < 4; ++i)
		m.box(vector3df(-1.5f + i, 0.6f, 0), vector3df(0.14f, 1.2f, 0.14f), DarkBrown);
	// The rails reach 0.005 into the posts, whose faces are at z = 0.07, so they look fixed on
	// rather than floating.
	m.box(vector3df(0, 0.45f, 0.09f), vector3df(3.2f, 0.14f, 0.05f), Wood);
	m.box(vector3df(0, 0.95f, 0.09f), vector3df(3.2f, 0.14f, 0.05f), Wood);
}

void hayBale(MeshBuilder& m)
{
	// The bale's axis lies along x from -0.6 to 0.6. Its height of 0.55 equals the radius, so it
	// rests on the ground.
	m.setTransform(alongAxis(0, vector3df(-0.6f, 0.55f, 0)));
	m.cylinder(vector3df(), 0.55f, 0.55f, 1.2f, 16, Straw);
	// With the axis turned, the y offset counts along the bale: 0.35 lands at x = -0.25. The extra
	// 0.01 of radius lifts the band out of the straw.
	m.cylinder(vector3df(0, 0.35f, 0), 0.56f, 0.56f, 0.05f, 16, Brown, false);
	m.cylinder(vector3df(0, 0.8f, 0), 0.56f, 0.56f, 0.05f, 16, Brown, false);
	m.resetTransform();
}

void startArch(MeshBuilder& m)
{
	m.box(vector3df(-4, 2, 0), vector3df(0.5f, 4, 0.5f), Red);
	m.box(vector3df(4, 2, 0), vector3df(0.5f, 4, 0.5f), Red);
	m.box(vector3df(0, 4.2f, 0), vector3df(8.6f, 1.2f, 0.3f), White);
	// Only the black squares are built; the white banner shows through as the others. Their depth
	// of 0.34 against the banner's 0.3 lets them stand out by 0.02 at front and back.
	for (int i = 0; i < 16; ++i)
		for (int j = 0; j < 2; ++j)
			if ((i + j) & 1)
				m.box(vector3df(-3.75f + 0.5f * i, 3.9f + 0.6f * j, 0), vector3df(0.5f, 0.6f, 0.34f), Black);
}

void grandstand(MeshBuilder& m)
{
	for (int i = 0; i < 4; ++i)
	{
		// Centre and height grow together so that each step stands on the ground: for i = 2 the
		// centre is 1.75 and the height 3.5.
		m.box(vector3df(0, 0.35f + 0.7f * i, 0.9f * i), vector3df(8, 0.7f + 1.4f * i, 0.9f), Grey);
		m.box(vector3df(0, 0.85f + 1.4f * i, 0.9f * i - 0.1f), vector3df(7.6f, 0.2f, 0.5f), i & 1 ? Blue : Red);
	}
	m.box(vector3df(-3.9f, 3, 3.1f), vector3df(0.2f, 6, 0.2f), Metal);
	m.box(vector3df(3.9f, 3, 3.1f), vector3df(0.2f, 6, 0.2f), Metal);
	m.box(vector3df(0, 6.05f, 1.4f), vector3df(8.4f, 0.15f, 4), White);
}

// The ridge runs along z. Here w and d are the size of the walls below, wall is their height and
// ridge the rise above it, so callers must pass the numbers of their own box.
void gableRoof(MeshBuilder& m, f32 w, f32 d, f32 wall, f32 ridge, Colour roof, Colour gable)
{
	// The slopes overhang the walls by 0.2 on every side.
	const f32 x = w / 2 + 0.2f, z = d / 2 + 0.2f, top = wall + ridge;
	const vector3df inside(0, wall + ridge * 0.4f, 0);
	m.face({{-x, wall, -z}, {0, top, -z}, {0, top, z}, {-x, wall, z}}, roof, inside);
	m.face({{x, wall, -z}, {x, wall, z}, {0, top, z}, {0, top, -z}}, roof, inside);
	// The gable's tip stays 0.1 under the ridge, which keeps the triangle from poking through the
	// slopes.
	m.face({{-w / 2, wall, -d / 2}, {0, top - 0.1f, -d / 2}, {w / 2, wall, -d / 2}}, gable, inside);
	m.face({{-w / 2, wall, d / 2}, {w / 2, wall, d / 2}, {0, top - 0.1f, d / 2}}, gable, inside);
}

void house(MeshBuilder& m)
{
	m.box(vector3df(0, 1.5f, 0), vector3df(5, 3, 4), White);
	gableRoof(m, 5, 4, 3, 1.8f, Roof, White);
	// The door is centred 0.02 outside the wall at z = -2, so it stands out by 0.05 while its back
	// is sunk in.
	m.box(vector3df(0.9f, 0.9f, -2.02f), vector3df(0.9f, 1.8f, 0.06f), DarkBrown);
	m.box(vector3df(-1.2f, 1.8f, -2.02f), vector3df(1, 0.8f, 0.06f), Glass);
	m.box(vector3df(2.52f, 1.8f, 0), vector3df(0.06f, 0.8f, 1), Glass);
	// The chimney starts at 3.45, below the slope even at its outer edge (3.7), so no gap opens
	// under it.
	m.box(vector3df(1.4f, 4.1f, 0.6f), vector3df(0.5f, 1.3f, 0.5f), Brick);
}

void barn(MeshBuilder& m)
{
	m.box(vector3df(0, 2, 0), vector3df(6, 4, 8), DarkRed);
	gableRoof(m, 6, 8, 4, 2.4f, DarkGrey, DarkRed);
	m.box(vector3df(0, 1.4f, -4.02f), vector3df(2.4f, 2.8f, 0.06f), White);
	// The door is 0.2 smaller than the white panel both ways and 0.03 further out, leaving a white
	// frame 0.1 wide.
	m.box(vector3df(0, 1.4f, -4.05f), vector3df(2.2f, 2.6f, 0.06f), Brown);
}

void waterTower(MeshBuilder& m)
{
	for (int i = 0; i < 4; ++i)
	{
		// Bit 0 of i picks the side in x and bit 1 the side in z, which gives the four corners.
		const f32 x = (i & 1) ? 1.2f : -1.2f, z = (i & 2) ? 1.2f : -1.2f;
		m.box(vector3df(x, 2, z), vector3df(0.25f, 4, 0.25f), DarkBrown);
	}
	m.cylinder(vector3df(0, 4, 0), 1.8f, 1.8f, 2.4f, 16, Wood);
	m.cylinder(vector3df(0, 6.4f, 0), 2.0f, 0, 1.2f, 16, Roof);
}

void windmill(MeshBuilder& m)
{
	m.cylinder(vector3df(), 2, 1.2f, 7, 12, White);
	m.cylinder(vector3df(0, 7, 0), 1.4f, 0, 1.6f, 12, Roof);
	m.cylinder(vector3df(0, 0, 0), 2.02f, 2.0f, 0.6f, 12, DarkStone, false);
	for (int i = 0; i < 4; ++i)
	{
		// The blade is turned about z first and then moved to the hub, so all four share one
		// centre, at 45, 135, 225 and 315 degrees.
		m.setTransform(core::matrix4().setRotationDegrees(vector3df(0, 0, 45.f + 90 * i)).setTranslation(vector3df(0, 6.2f, -1.5f)));
		m.box(vector3df(0, 2.2f, 0), vector3df(0.8f, 4, 0.08f), Wood);
	}
	m.resetTransform();
	m.sphere(vector3df(0, 6.2f, -1.5f), vector3df(0.3f), 4, 8, DarkGrey);
}

void tent(MeshBuilder& m)
{
	const vector3df top(0, 2.2f, 0), inside(0, 0.7f, 0);
	const vector3df c[] = {{-1.5f, 0, -1.5f}, {1.5f, 0, -1.5f}, {1.5f, 0, 1.5f}, {-1.5f, 0, 1.5f}};
	// The modulo joins the last corner back to the first. Alternating colours give opposite walls
	// the same one.
	for (int i = 0; i < 4; ++i)
		m.face({c[i], c[(i + 1) % 4], top}, i & 1 ? White : Red, inside);
	m.cylinder(vector3df(0, 2.1f, 0), 0.05f, 0.05f, 0.6f, 6, Metal);
}

void arrowSign(MeshBuilder& m, f32 direction)
{
	m.box(vector3df(0, 0.9f, 0.1f), vector3df(0.15f, 1.8f, 0.15f), Metal);
	m.box(vector3df(0, 1.9f, 0), vector3df(2.2f, 1.0f, 0.1f), Blue);
	const f32 d = direction;
	for (f32 side : {-1.f, 1.f})
	{
		// The panel's faces are at z = 0.05 and -0.05; the extra 0.001 keeps the arrow in front of
		// them.
		const f32 z = 0.051f * side;
		const vector3df inside(0, 1.9f, 0);
		// Multiplying x by d mirrors the arrow, whose tip is at 0.8 * d. Both sides use the same
		// x, so they point to the same side of the world.
		m.face({{-0.8f * d, 1.75f, z}, {0.1f * d, 1.75f, z}, {0.1f * d, 2.05f, z}, {-0.8f * d, 2.05f, z}}, Yellow, inside);
		m.face({{0.1f * d, 1.55f, z}, {0.8f * d, 1.9f, z}, {0.1f * d, 2.25f, z}}, Yellow, inside);
	}
}

// The recipe's function pointer takes only the builder, so each direction needs a function of its
// own.
void arrowLeft(MeshBuilder& m) { arrowSign(m, -1); }
void arrowRight(MeshBuilder& m) { arrowSign(m, 1); }

void flag(MeshBuilder& m)
{
	m.cylinder(vector3df(), 0.06f, 0.05f, 3.4f, 8, Metal);
	m.sphere(vector3df(0, 3.42f, 0), vector3df(0.09f), 4, 8, Yellow);
	m.box(vector3df(0.6f, 2.9f, 0), vector3df(1.2f, 0.8f, 0.04f), Red);
	// Slightly longer and thicker than the red cloth, so the stripe shows on both faces and at the
	// end.
	m.box(vector3df(0.6f, 2.9f, 0), vector3df(1.22f, 0.2f, 0.05f), White);
}

void billboard(MeshBuilder& m)
{
	m.box(vector3df(-2, 1.5f, 0.2f), vector3df(0.25f, 3, 0.25f), DarkGrey);
	m.box(vector3df(2, 1.5f, 0.2f), vector3df(0.25f, 3, 0.25f), DarkGrey);
	m.box(vector3df(0, 3.5f, 0), vector3df(5.5f, 2.4f, 0.2f), White);
	m.box(vector3df(-1, 3.5f, -0.11f), vector3df(2.8f, 1.6f, 0.02f), Sky);
	m.box(vector3df(1.7f, 3.5f, -0.11f), vector3df(1.2f, 1.6f, 0.02f), Orange);
}

void lampPost(MeshBuilder& m)
{
	m.cylinder(vector3df(), 0.2f, 0.2f, 0.3f, 8, DarkGrey);
	m.cylinder(vector3df(0, 0.3f, 0), 0.09f, 0.07f, 3.6f, 8, DarkGrey);
	m.box(vector3df(0.35f, 3.9f, 0), vector3df(0.8f, 0.1f, 0.12f), DarkGrey);
	m.sphere(vector3df(0.7f, 3.75f, 0), vector3df(0.22f), 5, 8, Yellow);
}

} // namespace

std::vector<LibraryEntry> libraryEntries()
{
	// Values are matched to fields by position, with the inner braces filling the ModelRecipe, so
	// a change to the field order of either struct must be repeated here.
	return {
		{{"pine_tree", pineTree}, "Pine tree", "Nature", true, {"tree", "pine", "conifer", "forest"}},
		{{"oak_tree", oakTree}, "Oak tree", "Nature", true, {"tree", "oak", "forest"}},
		{{"bush", bush}, "Bush", "Nature", false, {"plant", "shrub", "green"}},
		{{"boulder", boulder}, "Boulder", "Nature", false, {"rock", "stone"}},
		{{"rock_pile", rockPile}, "Rock pile", "Nature", false, {"rock", "stone", "rubble"}},
		{{"mushroom", mushroom}, "Giant mushroom", "Nature", false, {"mushroom", "fungus", "plant"}},
		{{"cactus", cactus}, "Cactus", "Nature", true, {"plant", "desert"}},
		{{"traffic_cone", trafficCone}, "Traffic cone", "Track side", false, {"cone", "marker", "orange"}},
		{{"tyre_stack", tyreStack}, "Tyre stack", "Track side", false, {"tyre", "tire", "barrier"}},
		{{"barrier", barrier}, "Barrier", "Track side", false, {"barrier", "wall", "stripes"}},
		{{"fence", fence}, "Wooden fence", "Track side", false, {"fence", "wood"}},
		{{"hay_bale", hayBale}, "Hay bale", "Track side", false, {"hay", "straw", "farm"}},
		{{"start_arch", startArch}, "Start arch", "Track side", true, {"start", "finish", "gate", "chequered"}},
		{{"grandstand", grandstand}, "Grandstand", "Track side", true, {"stand", "seats", "spectators"}},
		{{"house", house}, "House", "Buildings", true, {"house", "home", "village"}},
		{{"barn", barn}, "Barn", "Buildings", true, {"barn", "farm", "red"}},
		{{"water_tower", waterTower}, "Water tower", "Buildings", true, {"tower", "water", "farm"}},
		{{"windmill", windmill}, "Windmill", "Buildings", true, {"mill", "wind", "tower"}},
		{{"tent", tent}, "Tent", "Buildings", false, {"tent", "camp", "fair"}},
		{{"sign_left", arrowLeft}, "Sign: turn left", "Signs", false, {"sign", "arrow", "left"}},
		{{"sign_right", arrowRight}, "Sign: turn right", "Signs", false, {"sign", "arrow", "right"}},
		{{"flag", flag}, "Flag", "Signs", false, {"flag", "pole", "marker"}},
		{{"billboard", billboard}, "Billboard", "Signs", true, {"sign", "advert", "board"}},
		{{"lamp_post", lampPost}, "Lamp post", "Signs", false, {"lamp", "light", "street"}},
	};
}
