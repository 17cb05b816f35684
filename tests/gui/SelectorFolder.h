#ifndef VTE_TESTS_GUI_SELECTORFOLDER_H
#define VTE_TESTS_GUI_SELECTORFOLDER_H

#include "NullDevice.h"
#include "TempDir.h"
#include "TextureFiles.h"
#include "gui/TextureSelector.h"

#include <irrlicht.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

//! A texture selector on a null device over a temporary texture folder, with the
//! frames it asks for and the 3D view's dialog flag recorded.
class SelectorFolder : public ::testing::Test
{
protected:
	void TearDown() override
	{
		selector.reset();
		engine.reset();
	}

	//! A small texture file in the folder; `name` may hold folders.
	std::string texture(const std::string& name, irr::u32 side = 16)
	{
		const std::string path = folder / ("textures/" + name);
		EXPECT_TRUE(TextureFiles::write(path, side, side, static_cast<irr::u32>(path.size())));
		return path;
	}

	void build(irr::u32 width = 1280, irr::u32 height = 720)
	{
		folder.mkdir("textures");
		engine.emplace(irr::core::dimension2du(width, height));
		archive = engine->mount(folder / "textures");
		ASSERT_NE(archive, nullptr);
		TextureSelector::Setup setup;
		setup.device = device();
		setup.screenSize = irr::core::dimension2du(width, height);
		setup.iconDir = (folder / "icons/").c_str();
		setup.textures = archive;
		setup.render = [this] { ++frames; };
		setup.setDialogOpen = [this](bool open) { dialogOpen = open; };
		setup.isAlive = alive;
		selector = std::make_unique<TextureSelector>(setup);
	}

	//! Lets the worker threads finish what the page asked for.
	void settle()
	{
		while (selector->isLoading())
			selector->update();
	}

	std::vector<std::string> pageNames()
	{
		std::vector<std::string> names;
		for (irr::u32 i = 0; i < selector->getPageSize(); ++i)
		{
			irr::gui::IGUIButton* button = selector->getThumbnailButton(i);
			if (button->isVisible())
				names.push_back(selector->getThumbnailName(i).c_str());
		}
		return names;
	}

	//! What the engine keeps of an element: its "Image", "PressedImage", "MinSize"...
	irr::io::IAttributes* attributes(irr::gui::IGUIElement* element)
	{
		irr::io::IAttributes* a = engine->files()->createEmptyAttributes(engine->driver());
		element->serializeAttributes(a);
		return a;
	}
	irr::video::ITexture* buttonImage(irr::gui::IGUIElement* button, const char* which)
	{
		irr::io::IAttributes* a = attributes(button);
		irr::video::ITexture* texture = a->getAttributeAsTexture(which);
		a->drop();
		return texture;
	}
	irr::core::dimension2du minSize(irr::gui::IGUIElement* element)
	{
		irr::io::IAttributes* a = attributes(element);
		const irr::core::position2di size = a->getAttributeAsPosition2d("MinSize");
		a->drop();
		return irr::core::dimension2du(static_cast<irr::u32>(size.X), static_cast<irr::u32>(size.Y));
	}

	void search(const wchar_t* text)
	{
		selector->getSearchBox()->setText(text);
		selector->searchChanged();
	}

	irr::IrrlichtDevice* device() const { return engine->device(); }

	TempDir folder;
	//! made by `build`, at the window size it is given
	std::optional<NullDevice> engine;
	irr::io::IFileArchive* archive = nullptr;
	std::unique_ptr<TextureSelector> selector;
	int frames = 0;
	bool dialogOpen = true;
	//! set before `build`: which queued subscribers still exist
	std::function<bool(ITextureSubscriber*)> alive;
};

#endif
