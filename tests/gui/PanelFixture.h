#ifndef VTE_TESTS_GUI_PANELFIXTURE_H
#define VTE_TESTS_GUI_PANELFIXTURE_H

#include "gui/PanelServices.h"
#include "gui/PendingTextureRequests.h"
#include "viewport/Viewport.h"

#include "../viewport/NullScene.h"
#include "ButtonImage.h"

#include <irrlicht.h>

#include <gtest/gtest.h>

#include <memory>

//! The 3D view on the null driver with the demo data's textures and icons, and
//! what a panel is built with; texture requests are kept for the test to read.
class PanelFixture : public ::testing::Test
{
protected:
	explicit PanelFixture(const irr::core::dimension2du& size = irr::core::dimension2du(1280, 720)) : s(size)
	{
		irr::io::IFileSystem* fs = s.device()->getFileSystem();
		fs->addFileArchive(VTE_DEMO_DATA "/textures", false, false, irr::io::EFAT_FOLDER);
		owned = std::make_unique<Viewport>(s.camera, &s.mouse, &s.keys, NullScene::ModelName, doc);
		view = owned.get();
		services.gui = s.device()->getGUIEnvironment();
		services.sceneManager = s.scene();
		services.iconDir = VTE_DEMO_DATA "/editor/icons/";
		services.screenSize = size;
		services.brush = &view->getBrush();
		services.terrain = [this] { return view->getTerrain(); };
		services.sky = [this] { return view->getSky(); };
		services.textures = &requests;
	}

	irr::video::ITexture* texture(const char* name) { return s.device()->getVideoDriver()->getTexture(name); }
	irr::video::ITexture* image(irr::gui::IGUIButton* button) { return buttonImage(services.gui, button); }
	//! The element with this ID under `parent`, at any depth; null when there is none.
	irr::gui::IGUIElement* element(irr::gui::IGUIElement* parent, irr::s32 id)
	{
		return parent->getElementFromId(id, true);
	}

	NullScene s;
	Viewport* view = nullptr;
	PendingTextureRequests requests;
	PanelServices services;
	// last, so that they go first: the view before the document it listens to
	TrackDocument doc;
	std::unique_ptr<Viewport> owned;
};

#endif
