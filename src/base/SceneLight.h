#ifndef VTE_BASE_SCENELIGHT_H
#define VTE_BASE_SCENELIGHT_H

#include <irrlicht.h>

//! The light the 3D view shows the track in: a soft ambient term, a sun straight
//! overhead that lights every upward face fully, and a weaker light from the side,
//! low enough that walls facing it differ from those facing away. The terrain's
//! shader shades the ground's relief by the same side light, so that slopes show
//! even seen from straight above.
namespace SceneLight
{
constexpr irr::f32 Ambient = 0.4f;
constexpr irr::f32 Sun = 0.6f;
constexpr irr::f32 Side = 0.45f;

//! The way the side light travels, from the upper left of the view from above
//! (which looks down with +Z up the screen and +X to the left).
inline irr::core::vector3df sideDirection()
{
	return irr::core::vector3df(-0.5f, -0.6f, -0.62f).normalize();
}
} // namespace SceneLight

#endif
