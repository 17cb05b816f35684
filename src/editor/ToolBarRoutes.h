#ifndef VTE_EDITOR_TOOLBARROUTES_H
#define VTE_EDITOR_TOOLBARROUTES_H

#include "editor/IGuiRoute.h"

#include <irrlicht.h>

#include <functional>

class Viewport;

//! What the tool bar's buttons do: the track's files and history through the
//! editor, the tools and the camera through the 3D view.
class ToolBarRoutes : public IGuiRoute
{
public:
	struct Setup
	{
		Viewport* view = nullptr;
		irr::gui::IGUIEnvironment* gui = nullptr;
		//! the editor's answers to New, Open, Quit, Save, Export, Redo, Undo and "Try your track"
		std::function<void()> askNewTrack;
		std::function<void()> askTrackToOpen;
		std::function<void()> askToQuit;
		std::function<void()> save;
		std::function<void()> exportTrack;
		std::function<void()> redo;
		std::function<void()> undo;
		std::function<void()> tryTrack;
		//! where the music dialog starts
		std::function<irr::io::path()> musicDir;
	};
	explicit ToolBarRoutes(const Setup& setup) : setup(setup) {}

	bool buttonClicked(irr::s32 id) override;
	bool guiEvent(const irr::SEvent::SGUIEvent&) override { return false; }

private:
	//! A button that needs the open track: the view's tools and camera.
	bool viewButton(irr::s32 id);
	void askMusic();

	Setup setup;
};

#endif
