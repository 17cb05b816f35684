#ifndef VTE_TESTS_SCENECOUNT_H
#define VTE_TESTS_SCENECOUNT_H

#include <irrlicht.h>

#include <cstddef>

//! How many nodes a scene holds from `node` down, `node` included: all of them, or
//! those of one type. What a track leaves behind shows in these counts.
class SceneCount
{
public:
	static std::size_t all(irr::scene::ISceneNode* node)
	{
		std::size_t n = 1;
		for (irr::scene::ISceneNode* child : node->getChildren())
			n += all(child);
		return n;
	}
	static std::size_t ofType(irr::scene::ISceneNode* node, irr::scene::ESCENE_NODE_TYPE type)
	{
		std::size_t n = node->getType() == type ? 1 : 0;
		for (irr::scene::ISceneNode* child : node->getChildren())
			n += ofType(child, type);
		return n;
	}
};

#endif
