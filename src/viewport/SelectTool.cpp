#include "viewport/SelectTool.h"

#include "base/MouseState.h"
#include "viewport/Selection.h"
#include "viewport/IToolHost.h"

using namespace irr;

void SelectTool::frame(u32 elapsedMs)
{
	(void)elapsedMs;
	host.getSelection().update(host.isRoadEditing() ? SceneId::MarkerMask : SceneId::ObjectMask);
	// a right press here begins a drag: left pending while the button is held, the
	// first frame of the transform it starts would take it as a cancel
	MouseState::take(mouse.rightPressed);
	if (!mouse.rightHeld || (mouse.x == mouse.x0 && mouse.y == mouse.y0))
		return;
	// the cross-section editor's points are only ever moved
	switch (host.isCrossSectionOpen() ? TransformKind::Move : host.getTransformKind())
	{
	case TransformKind::Move: host.startMove(); break;
	case TransformKind::Rotate: host.startRotate(); break;
	case TransformKind::Scale: host.startScale(); break;
	}
}
