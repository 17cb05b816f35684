// Opening and closing the cross-section editor, and its part in the frames.
#include "viewport/Viewport.h"

#include "roads/CrossSectionEditor.h"
#include "roads/ChangeCrossSectionCmd.h"
#include "roads/Road.h"
#include "track/Track.h"
#include "viewport/Selection.h"

#include <memory>

using namespace irr;

void Viewport::toggleCrossSection(bool apply)
{
	if (!crossSection)
		return;
	if (crossSectionOpen)
	{
		// a drag still running goes back first: its spheres leave the scene now
		setState(ViewportState::Select);
		selection->clear();
		crossSectionOpen = false;
		Road* road = crossSection->getRoad();
		// the editor has not touched the road yet: its outline is the one before
		if (apply && road)
			document.push(std::make_unique<ChangeCrossSectionCmd>(road, road->getCrossSection(), crossSection->readPoints()));
		crossSection->close(apply);
		sceneManager->setActiveCamera(camera.getCamera());
		return;
	}
	if (!getTrack() || !activeRoad || activeRoad == getTrack()->getRoads()[0])
		return;
	Road* road = dynamic_cast<Road*>(activeRoad);
	if (!road)
		return;
	// the spheres are dragged with the selection and move tools; any other state
	// would go on working in the scene under the editor's camera
	setState(ViewportState::Select);
	crossSection->openFor(road);
	crossSectionOpen = true;
	selection->clear();
}

void Viewport::constrainCrossSection(u32 elapsedMs, bool moved)
{
	if (crossSectionOpen && crossSection)
		crossSection->applyConstraints(elapsedMs, moved);
}
