#ifndef VTE_COMMANDS_OBJECTCMD_H
#define VTE_COMMANDS_OBJECTCMD_H

#include "commands/ICmd.h"
#include "base/NodeList.h"

#include <irrlicht.h>

#include <functional>

//! A command on a set of scene nodes: placed objects and items, or the control-point
//! markers of a road. `redo` and `undo` visit every node in list order. The scene
//! graph owns the nodes; the command holds a reference on each, so that a node taken
//! out of the scene by someone else never leaves it with a dangling pointer.
class ObjectCmd : public ICmd
{
public:
	//! Told that a placed object joins the track (true: shown again) or leaves it
	//! (false: hidden, kept for undo), for the track's list of its objects.
	using Placed = std::function<void(irr::scene::ISceneNode* node, bool placed)>;

	explicit ObjectCmd(NodeList nodes);
	~ObjectCmd() override;
	ObjectCmd(const ObjectCmd&) = delete;
	ObjectCmd& operator=(const ObjectCmd&) = delete;

	void redo() override;
	void undo() override;

	virtual void redoNode(irr::scene::ISceneNode* node) = 0;
	virtual void undoNode(irr::scene::ISceneNode* node) = 0;
	//! Takes the current mouse position in window pixels; only the transforms use it.
	virtual void update(irr::s32 x, irr::s32 y);

	const NodeList& getNodes() const { return nodes; }

	//! The mean of the nodes' box centres projected by the active camera, in pixels;
	//! (0, 0) without nodes or without a camera.
	irr::core::vector2df screenCentre() const;

protected:
	//! Takes every node out of the scene graph for good.
	void removeNodes();
	//! The scene manager the nodes live in; null without nodes.
	irr::scene::ISceneManager* sceneManager() const;
	//! The pick ray through a window position, for the active camera.
	irr::core::line3df pickRay(irr::s32 x, irr::s32 y) const;

private:
	NodeList nodes;
};

#endif
