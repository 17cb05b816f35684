#ifndef VTE_VIEWPORT_VIEWPORT_H
#define VTE_VIEWPORT_VIEWPORT_H

#include "track/TrackDocument.h"
#include "commands/ObjectCmd.h"
#include "base/NodeList.h"
#include "roads/CreateRoadCmd.h"
#include "terrain/Brush.h"
#include "viewport/CameraController.h"
#include "viewport/CheckLineTool.h"
#include "viewport/FreeCameraTool.h"
#include "viewport/ISelectionHost.h"
#include "viewport/IToolHost.h"
#include "viewport/PlaceObjectTool.h"
#include "viewport/RoadPointTool.h"
#include "viewport/SelectTool.h"
#include "viewport/TerrainTool.h"
#include "viewport/TransformTool.h"
#include "viewport/ViewportState.h"

#include <irrlicht.h>

#include <memory>

class CheckLineList;
class CrossSectionEditor;
class ICmd;
class RoadBase;
class IRoadObserver;
class Indicator;
class Selection;
class Sky;
class Terrain;
class Track;
struct KeyState;
struct MouseState;

//! The controller of the 3D view: shows and edits the open track of the document it
//! is given, holds the edit state and the command being built, and turns the
//! editor's mouse and key records into edits, one frame at a time, each pushed to the
//! document as a step of its history.
//!
//! Each edit state has its tool (an `IViewTool`: SelectTool, TransformTool,
//! PlaceObjectTool, RoadPointTool, CheckLineTool, TerrainTool, FreeCameraTool);
//! `setState` leaves the old state's tool and enters the new one's, and `animate`
//! hands the frame to the tool of the current state. The operations live in one
//! source file per concern: ViewportObjects.cpp (transforms, deletion, placing
//! objects), ViewportRoads.cpp (which road is edited, new roads), ViewportTerrain.cpp
//! (the terrain and the sky), ViewportTrack.cpp (the document's track coming and going).
//! The tools see the view only as their `IToolHost`.
class Viewport : private ISelectionHost, private IToolHost
{
public:
	void animate(irr::u32 elapsedMs);
	void setState(ViewportState next) override;
	void setRoadEditing(bool on) override;

	//! Builds the view over the document, which must outlive it.
	Viewport(irr::scene::ICameraSceneNode* editingCamera, MouseState* mouse, KeyState* keys,
		const irr::io::path& indicatorModel, TrackDocument& document);
	~Viewport() override;
	Viewport(const Viewport&) = delete;
	Viewport& operator=(const Viewport&) = delete;


	void selectRoad(RoadBase* road) override;
	void selectRoadByIndex(irr::u32 i);
	void selectDriveLine();

	void startMove() override;
	void startRotate() override;
	void startScale() override;

	void undo();
	void redo();
	void deleteSelection();
	//! Takes a running transform back; otherwise lets go of the selection and the
	//! edited road. True when there was nothing to let go of: the caller then asks
	//! whether to quit.
	bool escape();
	void deselect();

	void setObjectToPlace(const irr::io::path& modelPath);
	//! Nodes just placed in the scene, shown, with their object IDs, become placed
	//! objects of the open track, as one step of the history.
	void addPlacedObjects(const NodeList& nodes) override;
	//! Takes over a node made elsewhere (an item) as the preview; null for none.
	void setNodeToPlace(irr::scene::ISceneNode* node);

	void addNewRoad(RoadBase* road);
	void addRoadCmd(RoadBase* road);
	void attachToDriveLine();
	//! Whether new control points go beside the nearest one (the road panel's
	//! "Insert ControlPoint") instead of after the last.
	//! Switching while a point follows the mouse starts that point anew in the new way.
	void setInsertPoints(bool insert);
	//! Who follows the edited road and the track's road list; null for nobody. Not owned.
	void setRoadObserver(IRoadObserver* observer) { roadObserver = observer; }
	//! Opens the cross-section editor for the active road (never the drive line), or,
	//! when it is open, closes it: with `apply` the edited outline goes to the road as
	//! one undo step, without it the road keeps its outline.
	void toggleCrossSection(bool apply);
	//! The editor of road outlines that `toggleCrossSection` opens and closes.
	void setCrossSectionEditor(CrossSectionEditor* editor) { crossSection = editor; }
	//! Shows or hides the terrain (the "t" key and the tool-bar button).
	void toggleTerrain();

	void setMouseInView(bool inView);
	void restoreCamera();
	//! The selection, or with nothing selected the whole terrain, fills the view area,
	//! seen from the current direction (the F key).
	void frameView();
	//! The part of the window the 3D view shows, in pixels.
	void setViewArea(const irr::core::recti& area) { camera.setViewArea(area); }
	void drawOverlay();
	//! The selection's boxes in the selection colour and, with the cursor over the
	//! terrain, the place under it in the view area's corner; not in the camera mode.
	void drawSelectionAndCursor();
	//! Draws the corner indicator, except in the camera mode (the free camera has no
	//! orientation to show) and while the cross-section editor covers the view.
	void drawIndicator();
	Indicator* getIndicator() const;
	//! The free camera of the `Camera` state.
	void setMayaCamera(irr::scene::ICameraSceneNode* camera) { mayaCamera = camera; }

	ViewportState getState() const override { return state; }
	TransformKind getTransformKind() const override { return transformKind; }
	void setTransformKind(TransformKind kind) { transformKind = kind; }
	//! The document's open track; null when none is.
	Track* getTrack() const override { return document.getTrack(); }
	Terrain* getTerrain() const override { return terrain; }
	//! The open track's sky; null without a track.
	Sky* getSky() const override;
	//! Fits the ground under the active road (never the drive line) and blends it
	//! into the ground around, as one undoable step; false when nothing changed.
	bool fitTerrainToActiveRoad();
	RoadBase* getActiveRoad() const override { return activeRoad; }
	bool isDialogOpen() const { return dialogOpen; }
	void setDialogOpen(bool open) { dialogOpen = open; }
	bool isRoadEditing() const override { return roadEditing; }
	//! Whether the corner view is drawn this frame (not in the free camera, not
	//! while the cross-section editor hides it).
	bool indicatorShown() const;
	//! Whether the picture changes from frame to frame without any event.
	bool animatesByItself() const;
	bool isCrossSectionOpen() const override { return crossSectionOpen; }
	//! The node following the mouse in the current state (a preview object, a
	//! checkline end point); null when there is none.
	irr::scene::ISceneNode* getPlacing() const { return tool(state).getPlacing(); }
	//! The command the current state is building; null when there is none.
	ICmd* getPending() const { return tool(state).getPending(); }
	Selection& getSelection() override { return *selection; }
	//! The open track's checklines; null without a track.
	CheckLineList* getCheckLines() const override;
	CameraController& getCamera() { return camera; }
	const CameraController& getCamera() const override { return camera; }
	const FreeCameraTool& getFreeCameraTool() const { return freeCameraTool; }
	//! The terrain brush; the terrain panel fills it in place.
	Brush& getBrush() { return brush; }
	bool isTerrainStrokeRunning() const override { return terrainTool.isStrokeRunning(); }
	//! The tool of the `Transform` state, for what others add to its frames.
	TransformTool& getTransformTool() { return transformTool; }
	//! What the view's tools see of it, for one run from outside the view (the scatter
	//! along a road).
	IToolHost& getToolHost() { return *this; }

private:
	// what only the tools ask for
	irr::scene::ICameraSceneNode* getMayaCamera() const override { return mayaCamera; }
	irr::scene::IMeshSceneNode* getMarker() const override { return marker; }
	bool isInsertingPoints() const override { return insertPoints; }
	void refreshActiveRoad() override;
	//! A finished edit of a tool goes to the document.
	void push(std::unique_ptr<ICmd> command) override { document.push(std::move(command)); }

	IViewTool& tool(ViewportState s);
	const IViewTool& tool(ViewportState s) const;
	void stepHistory(void (TrackDocument::*step)());
	//! What the view does as the document's track comes and goes.
	void trackClosing();
	void trackClosed();
	void trackOpened();

	//! The track's road number i, or null past the last (for the selection's road pick).
	RoadBase* getRoad(irr::u32 i) const override;
	//! The open track's placed objects and items; none without a track.
	const std::vector<irr::scene::ISceneNode*>& getObjects() const override;

	bool canStartTransform() const;
	void beginTransform(std::unique_ptr<ObjectCmd> transform, TransformKind kind);
	void deleteRoadPoints();
	void deleteCheckLines(const NodeList& spheres);
	//! Tells the road observer which road is edited.
	void announceActiveRoad();
	//! Lets the cross-section editor mirror and snap its points after a frame.
	void constrainCrossSection(irr::u32 elapsedMs, bool moved);
	//! What a road-creation command tells the 3D view.
	CreateRoadCmd::Hooks roadHooks();
	//! What placing and deleting objects tell the open track.
	ObjectCmd::Placed placedHook() const;

	ViewportState state = ViewportState::Select;
	TransformKind transformKind = TransformKind::Move;
	TrackDocument& document;
	MouseState* mouse;
	KeyState* keys;
	Selection* selection = nullptr;
	//! set until the editor has built its dialogs
	bool dialogOpen = true;
	bool roadEditing = false;
	bool crossSectionOpen = false;
	CrossSectionEditor* crossSection = nullptr;
	bool insertPoints = false;
	IRoadObserver* roadObserver = nullptr;
	RoadBase* activeRoad = nullptr;
	//! never shown: its box is the footprint for placing control points and checkline points
	irr::scene::IMeshSceneNode* marker = nullptr;
	CameraController camera;
	irr::scene::ICameraSceneNode* mayaCamera = nullptr;
	Terrain* terrain = nullptr;
	Brush brush;
	irr::scene::ISceneManager* sceneManager;

	// the tools, one per state; each owns what its state builds
	SelectTool selectTool{*this, *mouse};
	TransformTool transformTool{*this, *mouse};
	PlaceObjectTool placeObjectTool{*this, *mouse, *keys};
	RoadPointTool roadPointTool{*this, *mouse, *keys};
	CheckLineTool checkLineTool{*this, *mouse};
	TerrainTool terrainTool{*this, *mouse, *keys, brush, document};
	FreeCameraTool freeCameraTool{*this, *mouse, *keys};
};

#endif
