#ifndef VTE_EDITOR_ROADPANELROUTES_H
#define VTE_EDITOR_ROADPANELROUTES_H

#include "editor/IGuiRoute.h"
#include "roads/RoadSettingCmd.h"
#include "viewport/IRoadObserver.h"

#include <irrlicht.h>

#include <functional>

class ITextureSubscriber;
class RoadPanel;
class Track;
class TrackDocument;
class Viewport;

//! What the road panel's controls do: the editor hands their events here, and
//! the routes call the 3D view, the roads and the track, and push the settings'
//! steps to the document. The other way round the
//! 3D view tells the routes which road is edited, and the panel follows.
class RoadPanelRoutes : public IGuiRoute, public IRoadObserver
{
public:
	//! Opens the texture selector for a road; null opens it for nobody.
	using TextureRequest = std::function<void(ITextureSubscriber*)>;
	//! The texture a new road starts with; null leaves it bare.
	using NewRoadTexture = std::function<irr::video::ITexture*()>;

	//! Installs itself as the 3D view's road observer. None is owned.
	RoadPanelRoutes(Viewport* view, TrackDocument& document, RoadPanel* panel,
		const TextureRequest& chooseTexture = TextureRequest(), const NewRoadTexture& newRoadTexture = NewRoadTexture());
	~RoadPanelRoutes() override;
	RoadPanelRoutes(const RoadPanelRoutes&) = delete;
	RoadPanelRoutes& operator=(const RoadPanelRoutes&) = delete;

	//! A click on one of the panel's buttons, with a track open; false for any other button.
	bool buttonClicked(irr::s32 id) override;
	//! A scroll bar, check box or combo box event, with a track open; true when it
	//! was the panel's and is used up.
	bool guiEvent(const irr::SEvent::SGUIEvent& event) override;
	//! A mouse press anywhere: the next bar or box change starts a new undo step.
	void mousePressed();

	void roadSelected(irr::u32 index, RoadBase* road) override;
	//! Refills the road list and shows the edited road in it.
	void roadsChanged() override;

private:
	void createRoad();
	void chooseTexture();
	//! A bar moved: the road at the list's selected index takes the bar's value.
	void barMoved(irr::s32 id);
	//! A check box changed: the edited road takes its state.
	void checkChanged(irr::s32 id);
	//! Applies a setting as an undo step; the history folds a drag's moves into one.
	void change(RoadBase* road, RoadSettingCmd::Setting setting, irr::f32 value);
	//! Puts a bar back to the value the road kept when it refused the bar's.
	void showRefused(const RoadBase* road, RoadSettingCmd::Setting setting);
	//! The road at the list's selected index, or null beyond the track's roads.
	RoadBase* selectedRoad() const;
	Track* track() const;

	Viewport* view;
	TrackDocument& document;
	RoadPanel* panel;
	TextureRequest requestTexture;
	NewRoadTexture startTexture;
};

#endif
