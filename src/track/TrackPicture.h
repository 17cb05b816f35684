#ifndef VTE_TRACK_TRACKPICTURE_H
#define VTE_TRACK_TRACKPICTURE_H

#include <irrlicht.h>

#include <string>
#include <vector>

class Track;

//! The picture the game's track list shows of a track: the track as the export
//! writes it (terrain, roads with a curve, placed objects and items) seen straight
//! from above over the whole terrain, drawn by the scene's own renderer into a
//! texture. Nothing of the editor's own shows: the nodes that are not the track's
//! are hidden while it draws, the edited road is drawn solid, the brush ring and
//! the selection boxes are off. Everything it changes is put back before it
//! returns, so the editor's next frame looks as it would have.
//!
//! It draws between the editor's frames (the export runs from an event handler),
//! outside beginScene and endScene: the OpenGL driver's context stays current and a
//! render target is a framebuffer of its own, so the picture comes out byte for byte
//! as it does drawn within a frame; calling them here would clear or show the window.
class TrackPicture
{
public:
	//! The file the export writes and track.xml names.
	static constexpr const char* FileName = "screenshot.jpg";
	//! The picture is square, this many pixels a side.
	static constexpr irr::u32 Side = 512;

	explicit TrackPicture(const Track& track);

	//! Whether the driver can draw into a texture; the null driver can't.
	bool possible() const;
	//! The picture, Side x Side; null with the reason when it can't be made. The
	//! caller drops it.
	irr::video::IImage* image(std::string& error) const;
	//! The picture as a JPEG file; empty with the reason when it can't be made.
	std::string jpeg(std::string& error) const;

private:
	//! The orthographic camera straight above the terrain, high enough to see over
	//! everything drawn, added to the scene; the caller removes it.
	irr::scene::ICameraSceneNode* addCamera(const std::vector<irr::scene::ISceneNode*>& drawn) const;
	//! The track alone, seen from the picture's camera, in the texture's pixels; the
	//! scene and its active camera as they were afterwards.
	irr::video::IImage* drawTrack(irr::video::ITexture* target) const;
	//! Draws the prepared scene into the texture and reads its pixels back.
	irr::video::IImage* draw(irr::video::ITexture* target) const;

	const Track& track;
	irr::scene::ISceneManager* manager;
	irr::video::IVideoDriver* driver;
};

#endif
