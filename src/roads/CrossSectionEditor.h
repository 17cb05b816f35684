#ifndef VTE_ROADS_CROSSSECTIONEDITOR_H
#define VTE_ROADS_CROSSSECTIONEDITOR_H

#include <irrlicht.h>

#include <functional>
#include <utility>
#include <vector>

class Road;

//! Reshapes the 2D outline a road sweeps along its spline. The outline's points
//! are small spheres in an otherwise empty corner of the scene, seen through the
//! editor's own orthographic camera; the 3D view's ordinary selection and move
//! tools drag them, and this class mirrors and snaps them while they move. Its
//! buttons are the GUI's; it tells them of every change through `setOnChange`.
//!
//! The road keeps its outline until `close(true)`; the caller records the change
//! in the undo history. The scene owns every node.
class CrossSectionEditor
{
public:
	//! A cross-section point (x, y) is shown at (x + CentreX, y, 0).
	static constexpr irr::f32 CentreX = -3333.f;
	static constexpr irr::f32 MinGridSpacing = 0.0625f;
	static constexpr irr::f32 MaxGridSpacing = 1.f;
	//! Milliseconds between two snaps while alignment is on.
	static constexpr irr::f32 AlignInterval = 500.f;

	//! Builds the camera and the hidden origin marker. The previously active camera
	//! stays active.
	explicit CrossSectionEditor(irr::scene::ISceneManager* sceneManager);
	//! Leaves the nodes to the scene.
	~CrossSectionEditor() = default;
	CrossSectionEditor(const CrossSectionEditor&) = delete;
	CrossSectionEditor& operator=(const CrossSectionEditor&) = delete;

	//! Shows the road's outline for editing and makes the editor's camera active.
	void openFor(Road* road);
	//! Ends editing; with `apply` the road takes the edited outline and rebuilds.
	//! The caller makes its own camera active again.
	void close(bool apply);
	//! The edited outline: every point sphere's position, back in outline coordinates.
	irr::core::array<irr::core::vector2df> readPoints() const;
	//! The grid, density, point-count and symmetry buttons; other IDs do nothing.
	void buttonClicked(irr::s32 id);
	//! Called after the editor opens or closes and after its grid, alignment or
	//! symmetry changes; an empty one calls nothing.
	void setOnChange(std::function<void()> callback) { onChange = std::move(callback); }
	//! Mirrors the points when `moved` and symmetry is on; snaps them to the grid
	//! every `AlignInterval` while alignment is on. Called every frame while open.
	void applyConstraints(irr::u32 elapsedMs, bool moved);
	//! Fits the camera to the current window size.
	void reallocate();
	//! Draws the outline and the grid while open.
	void render();

	bool isOpen() const { return open; }
	Road* getRoad() const { return road; }
	irr::u32 getPointCount() const { return static_cast<irr::u32>(nodes.size()); }
	irr::scene::ISceneNode* getNode(irr::u32 i) const { return nodes[i]; }
	irr::scene::ISceneNode* getOriginMarker() const { return originMarker; }
	irr::scene::ICameraSceneNode* getCamera() const { return editorCamera; }
	bool isSymmetric() const { return symmetry; }
	bool isAligned() const { return align; }
	bool isGridOn() const { return gridOn; }
	irr::f32 getGridSpacing() const { return gridSpacing; }
	//! The colour a point sphere shows.
	static irr::video::SColor pointColour(bool mirrored);

	//! The point that point `index` of an outline of `count` follows while symmetry
	//! is on, or -1 when it follows none.
	static irr::s32 mirrorSource(irr::u32 index, irr::u32 count);
	//! One coordinate moved to the nearest multiple of `spacing` (ties, to the
	//! millimetre, toward zero); 0 stays 0.
	static irr::f32 snap(irr::f32 v, irr::f32 spacing);

private:
	void changed();
	void cycleGrid();
	void toggleSymmetry();
	//! Replaces the spheres by the default outline of n points; n below 4 does nothing.
	void resetPoints(irr::u32 n);
	void makeNodes(const irr::core::array<irr::core::vector2df>& points);
	void removeNodes();
	void colourNodes();
	void mirror();
	void snapAll();
	void drawGrid();

	irr::scene::ISceneManager* sceneManager;
	irr::video::IVideoDriver* driver;
	irr::scene::ICameraSceneNode* editorCamera = nullptr;
	bool symmetry = false;
	bool align = false;
	Road* road = nullptr;
	std::vector<irr::scene::IMeshSceneNode*> nodes;
	irr::scene::IMeshSceneNode* originMarker = nullptr;
	bool open = false;
	irr::f32 gridSpacing = 0.25f;
	bool gridOn = true;
	irr::f32 alignTimer = 0.f;
	std::function<void()> onChange;
};

#endif
