#include "ObjectWalk.h"

#include "base/ObjectIds.h"

using namespace irr;

namespace
{
void collect(scene::ISceneNode* node, s32 lastId, std::vector<scene::ISceneNode*>& byId)
{
	const s32 id = node->getID();
	if (id > SceneId::ObjectNone && id <= lastId && !byId[static_cast<size_t>(id - SceneId::ObjectNone - 1)])
		byId[static_cast<size_t>(id - SceneId::ObjectNone - 1)] = node;
	for (scene::ISceneNode* child : node->getChildren())
		collect(child, lastId, byId);
}
} // namespace

std::vector<scene::ISceneNode*> ObjectWalk::objects(scene::ISceneManager* manager, s32 lastId)
{
	std::vector<scene::ISceneNode*> out;
	// object IDs end where the marker IDs begin
	lastId = core::min_(lastId, SceneId::LastObject);
	if (!manager || lastId <= SceneId::ObjectNone)
		return out;
	// one pass over the scene instead of a search per ID
	std::vector<scene::ISceneNode*> byId(static_cast<size_t>(lastId - SceneId::ObjectNone), nullptr);
	collect(manager->getRootSceneNode(), lastId, byId);
	for (scene::ISceneNode* node : byId)
		if (node && node->isVisible())
			out.push_back(node);
	return out;
}
