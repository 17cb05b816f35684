#ifndef VTE_EDITOR_DIALOGROUTES_H
#define VTE_EDITOR_DIALOGROUTES_H

#include "editor/IGuiRoute.h"

#include <irrlicht.h>

#include <functional>

class MessageWindow;
class NewTrackDialog;
class Viewport;
class WelcomeScreen;

//! What the buttons of the new-track dialog, the welcome screen and the message
//! window do. They work whether or not a track is open.
class DialogRoutes : public IGuiRoute
{
public:
	struct Setup
	{
		Viewport* view = nullptr;
		NewTrackDialog* newTrackDialog = nullptr;
		WelcomeScreen* welcome = nullptr;
		MessageWindow* messages = nullptr;
		//! makes the track the new-track dialog describes: name, designer, file name, side, gravity roads
		std::function<void(const irr::core::stringw&, const irr::core::stringw&, const irr::core::stringc&,
			irr::f32, bool)>
			newTrack;
		//! the file dialog for a track to open
		std::function<void()> askTrackToOpen;
		//! opens the track file of the welcome screen's list (offering its recovery copy)
		std::function<void(const irr::io::path&)> openTrack;
		//! with no track open and the dialog gone, the welcome screen leads on again
		std::function<void()> welcomeAgain;
		std::function<irr::io::path()> mapsDir;
	};
	explicit DialogRoutes(const Setup& setup) : setup(setup) {}

	bool buttonClicked(irr::s32 id) override;
	bool guiEvent(const irr::SEvent::SGUIEvent&) override { return false; }

	//! Shows the new-track dialog; the tool bar's New and the welcome screen's come here.
	void askNewTrack();

private:
	void createTrack();
	//! The new-track dialog goes, whether a track was made or not.
	void closeNewTrack();

	Setup setup;
};

#endif
