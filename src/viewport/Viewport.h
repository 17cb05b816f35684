#ifndef VTE_VIEWPORT_VIEWPORT_H
#define VTE_VIEWPORT_VIEWPORT_H

#include "commands/CmdHistory.h"
#include "base/NodeList.h"
#include "roads/CreateRoadCmd.h"
#include "terrain/TerrainEditFrame.h"
#include "terrain/TerrainMod.h"
#include "viewport/CameraController.h"
#include "viewport/ISelectionHost.h"
#include "viewport/ViewportState.h"

#include <irrlicht.h>

class CheckLineList;
class ICmd;
class IRoad;
class IRoadObserver;
class Indicator;
class Selection;
class Sky;
class Terrain;
class Track;
struct KeyState;
struct MouseState;

//! The controller of the 3D view: holds the open track, the edit state, the undo
//! history and the command being built, and turns the editor's mouse and key
//! records into edits, one frame at a time. One per process, from `getViewport`.
//!
//! The frame handlers live in one source file per concern: ViewportObjects.cpp
//! (select, transform, placing objects), ViewportRoads.cpp (road points, checklines,
//! road selection), ViewportTerrain.cpp (sculpting and painting, the sky),
//! ViewportTrack.cpp (taking and closing a track).
class Viewport : private ISelectionHost
{
public:
	void animate(irr::u32 elapsedMs);
	void setState(ViewportState next);
	void setRoadEditing(bool on) override;

	bool setTrack(Track* newTrack);
	void closeTrack();

	void selectRoad(IRoad* road) override;
	void selectRoadByIndex(irr::u32 i);
	void selectDriveLine();

	void startMove();
	void startRotate();
	void startScale();

	void undo();
	void redo();
	void deleteSelection();
	//! True when there was nothing to let go of: the caller then asks whether to quit.
	bool escape();
	void deselect();

	void setObjectToPlace(const irr::io::path& modelPath);
	//! Takes over a node made elsewhere (an item) as the preview; null for none.
	void setNodeToPlace(irr::scene::ISceneNode* node);

	void addNewRoad(IRoad* road);
	void addRoadCmd(IRoad* road);
	void attachToDriveLine();
	//! Whether new control points go beside the nearest one (the road panel's
	//! "Insert ControlPoint") instead of after the last.
	//! Switching while a point follows the mouse starts that point anew in the new way.
	void setInsertPoints(bool insert);
	//! Who follows the edited road and the track's road list; null for nobody. Not owned.
	void setRoadObserver(IRoadObserver* observer) { roadObserver = observer; }
	void toggleCrossSection(bool apply);
	//! Shows or hides the terrain (the "t" key and the tool-bar button).
	void toggleTerrain();

	//! The 3D view takes the sky over and deletes it with itself; the caller deletes a sky it replaces.
	void setSky(Sky* newSky);
	void setMouseInView(bool inView);
	void restoreCamera();
	void drawOverlay();
	//! Draws the corner indicator, except in the camera mode (the free camera has no
	//! orientation to show) and while the cross-section editor covers the view.
	void drawIndicator();
	Indicator* getIndicator() const;
	//! The free camera of the `Camera` state.
	void setMayaCamera(irr::scene::ICameraSceneNode* camera) { mayaCamera = camera; }

	ViewportState getState() const { return state; }
	TransformKind getTransformKind() const { return transformKind; }
	void setTransformKind(TransformKind kind) { transformKind = kind; }
	Track* getTrack() const { return track; }
	Terrain* getTerrain() const { return terrain; }
	Sky* getSky() const { return sky; }
	IRoad* getActiveRoad() const { return activeRoad; }
	bool isDialogOpen() const { return dialogOpen; }
	void setDialogOpen(bool open) { dialogOpen = open; }
	bool isRoadEditing() const { return roadEditing; }
	//! Whether the corner view is drawn this frame (not in the free camera, not
	//! while the cross-section editor hides it).
	bool indicatorShown() const;
	//! Whether the picture changes from frame to frame without any event.
	bool animatesByItself() const;
	bool isCrossSectionOpen() const { return crossSectionOpen; }
	irr::scene::ISceneNode* getPlacing() const { return placing; }
	irr::scene::IMeshSceneNode* getMarker() const { return marker; }
	ICmd* getPending() const { return pending; }
	Selection& getSelection() { return *selection; }
	CmdHistory& getHistory() { return history; }
	CheckLineList* getCheckLines() const { return checklines; }
	CameraController& getCamera() { return camera; }
	//! The terrain brush; the terrain panel fills it in place.
	TerrainMod& getTerrainMod() { return brush; }
	bool isTerrainStrokeRunning() const { return terrainEdit.isStrokeRunning(); }

private:
	friend Viewport* getViewport(irr::scene::ICameraSceneNode*, MouseState*, KeyState*,
		const irr::io::path&);
	friend void destroyViewport();
	Viewport(irr::scene::ICameraSceneNode* editingCamera, MouseState* mouse, KeyState* keys,
		const irr::io::path& indicatorModel);
	~Viewport() override;
	Viewport(const Viewport&) = delete;
	Viewport& operator=(const Viewport&) = delete;

	void leave(ViewportState old);
	void enter(ViewportState next);
	void dropPending();
	void stepHistory(void (CmdHistory::*step)());
	void removePlacing();

	//! The track's road number i, or null past the last (for the selection's road pick).
	IRoad* getRoad(irr::u32 i) const override;

	void selectFrame();
	bool canStartTransform() const;
	//! Takes the running transform back and drops it.
	void cancelTransform();
	void deleteRoadPoints();
	void deleteCheckLines(const NodeList& spheres);
	void transformFrame(irr::u32 elapsedMs);
	void placeObjectFrame();
	//! Places the preview as a new object and makes a copy of it the next preview.
	void placeCopy();
	void placeRoadPointFrame();
	void placeCheckLineFrame();
	void terrainFrame(irr::u32 elapsedMs);
	void showTerrainHighlight(bool on);
	void showSky(bool on);
	void dropUnfinishedCheckLine();
	void refreshActiveRoad();
	//! Tells the road observer which road is edited.
	void announceActiveRoad();
	//! Where the placing marker rests on the terrain under the mouse.
	irr::core::vector3df pointUnderMouse();
	//! What a road-creation command tells the 3D view.
	CreateRoadCmd::Hooks roadHooks();

	ViewportState state = ViewportState::Select;
	TransformKind transformKind = TransformKind::Move;
	Track* track = nullptr;
	MouseState* mouse;
	KeyState* keys;
	Selection* selection = nullptr;
	CmdHistory history;
	CheckLineList* checklines = nullptr;
	irr::scene::ISceneNode* placing = nullptr;
	//! set until the editor has built its dialogs
	bool dialogOpen = true;
	bool roadEditing = false;
	bool crossSectionOpen = false;
	bool insertPoints = false;
	IRoadObserver* roadObserver = nullptr;
	IRoad* activeRoad = nullptr;
	//! never shown: its box is the footprint for placing control points and checkline points
	irr::scene::IMeshSceneNode* marker = nullptr;
	ICmd* pending = nullptr;
	CameraController camera;
	irr::scene::ICameraSceneNode* mayaCamera = nullptr;
	Sky* sky = nullptr;
	Terrain* terrain = nullptr;
	TerrainMod brush;
	TerrainEditFrame terrainEdit{brush, history};
	irr::scene::ISceneManager* sceneManager;
};

//! The single `Viewport`. The first call (made by the editor) builds it for the
//! editing camera and the editor's records; later calls pass nothing.
Viewport* getViewport(irr::scene::ICameraSceneNode* editingCamera = nullptr,
	MouseState* mouse = nullptr, KeyState* keys = nullptr, const irr::io::path& indicatorModel = "");

//! Destroys the `Viewport` with its history and every command in it (the end of the main loop).
void destroyViewport();

#endif
