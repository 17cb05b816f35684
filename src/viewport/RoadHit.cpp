/*
 * Finds the first road surface along a ray by testing the triangles of each visible textured road,
 * carrying one best distance from road to road.
 */
#include "viewport/RoadHit.h"

#include "roads/Road.h"

using namespace irr;

namespace
{
template <typename Index>
void nearestIn(const scene::IMeshBuffer& mesh, const Index* indices, const core::line3df& ray,
	f32& best, core::vector3df& at)
{
	// Unit length makes the dot product below a distance, comparable with the ray's length.
	const core::vector3df direction = ray.getVector().normalize();
	const u32 count = mesh.getIndexCount();
	for (u32 i = 0; i + 2 < count; i += 3)
	{
		const core::triangle3df triangle(mesh.getPosition(indices[i]), mesh.getPosition(indices[i + 1]),
			mesh.getPosition(indices[i + 2]));
		core::vector3df hit;
		if (!triangle.getIntersectionWithLine(ray.start, direction, hit))
			continue;
		// only what lies between the ray's ends, ahead of its start
		const f32 along = (hit - ray.start).dotProduct(direction);
		if (along >= 0.f && along <= ray.getLength() && along < best)
		{
			best = along;
			at = hit;
		}
	}
}
} // namespace

bool RoadHit::nearest(const core::array<RoadBase*>& roads, const core::line3df& ray, core::vector3df& at)
{
	// Starts beyond the ray's end, so an unchanged value means no hit: a ray of length 100 starts
	// at 101, and a hit at 40 returns true. Without a hit `at` keeps its old value.
	f32 best = ray.getLength() + 1.f;
	const f32 none = best;
	for (u32 r = 0; r < roads.size(); ++r)
	{
		const Road* road = dynamic_cast<const Road*>(roads[r]);
		const scene::IMeshBuffer* mesh = road && road->isVisible() ? road->getMeshBuffer() : nullptr;
		if (!mesh || mesh->getIndexCount() < 3 || !mesh->getBoundingBox().intersectsWithLine(ray))
			continue;
		// getIndices() returns a 16-bit pointer whatever the index type, hence the cast.
		if (mesh->getIndexType() == video::EIT_32BIT)
			nearestIn(*mesh, reinterpret_cast<const u32*>(mesh->getIndices()), ray, best, at);
		else
			nearestIn(*mesh, mesh->getIndices(), ray, best, at);
	}
	return best < none;
}
