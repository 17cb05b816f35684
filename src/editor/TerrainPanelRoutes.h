#ifndef VTE_EDITOR_TERRAINPANELROUTES_H
#define VTE_EDITOR_TERRAINPANELROUTES_H

#include "editor/IGuiRoute.h"

class TerrainPanel;
class Viewport;

//! What the terrain panel's controls do: a brush button or a change of the
//! brush's settings puts the 3D view into its terrain state, and the panel shows
//! the open track's ground textures and sky.
class TerrainPanelRoutes : public IGuiRoute
{
public:
	//! Neither is owned.
	TerrainPanelRoutes(Viewport* view, TerrainPanel* panel) : view(view), panel(panel) {}

	bool buttonClicked(irr::s32 id) override;
	//! The radius and intensity bars, the Min and Max check and edit boxes.
	bool guiEvent(const irr::SEvent::SGUIEvent& event) override;

	//! Shows the open track's ground textures and sky on the panel's buttons.
	void showTrack();
	//! A track was made or opened: it is shown, and what was set on the panel while
	//! no track was open counts from now on.
	void trackOpened();

private:
	Viewport* view;
	TerrainPanel* panel;
};

#endif
