#include "viewport/SelectTool.h"

#include "base/MouseState.h"
#include "viewport/Selection.h"
#include "viewport/Viewport.h"

using namespace irr;

void SelectTool::frame(u32 elapsedMs)
{
	(void)elapsedMs;
	view.getSelection().update(view.isRoadEditing() ? SceneId::MarkerMask : SceneId::ObjectMask);
	// a right press here begins a drag: left pending while the button is held, the
	// first frame of the transform it starts would take it as a cancel
	MouseState::take(mouse.rightPressed);
	if (!mouse.rightHeld || (mouse.x == mouse.x0 && mouse.y == mouse.y0))
		return;
	// the cross-section editor's points are only ever moved
	switch (view.isCrossSectionOpen() ? TransformKind::Move : view.getTransformKind())
	{
	case TransformKind::Move: view.startMove(); break;
	case TransformKind::Rotate: view.startRotate(); break;
	case TransformKind::Scale: view.startScale(); break;
	}
}
