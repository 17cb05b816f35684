#ifndef VTE_EDITOR_EXTRAPANELROUTES_H
#define VTE_EDITOR_EXTRAPANELROUTES_H

#include "editor/IGuiRoute.h"

#include <irrlicht.h>

#include <functional>

class ExtraPanel;
class MessageWindow;
class TerrainPictures;
class Viewport;

//! What the extra panel's buttons do, below its items: the terrain pictures (by
//! `TerrainPictures`), the track check, and the scatter block, which lines the
//! active road with copies of the object chosen last on the objects panel.
class ExtraPanelRoutes : public IGuiRoute
{
public:
	struct Setup
	{
		Viewport* view = nullptr;
		ExtraPanel* panel = nullptr;
		MessageWindow* messages = nullptr;
		TerrainPictures* terrainPictures = nullptr;
		//! runs the track check on the open track and shows what it found
		std::function<void()> checkTrack;
		//! the model the scatter button copies; empty when none was chosen
		std::function<irr::io::path()> chosenModel;
	};
	explicit ExtraPanelRoutes(const Setup& setup) : setup(setup) {}

	bool buttonClicked(irr::s32 id) override;
	//! The scatter block's spacing bar: the value shown follows it.
	bool guiEvent(const irr::SEvent::SGUIEvent& event) override;

private:
	void scatter();

	Setup setup;
};

#endif
