/*
 * Turns tool bar button IDs into actions. The editor's callbacks and the music dialog are tried
 * first; other IDs go on to viewButton, which acts on the 3D view directly.
 */
#include "editor/ToolBarRoutes.h"

#include "base/GuiIds.h"
#include "viewport/Viewport.h"

using namespace irr;

namespace
{
void call(const std::function<void()>& f)
{
	// Calling an empty std::function throws. A button whose callback isn't set does nothing, but
	// its click still counts as used up.
	if (f)
		f();
}
} // namespace

bool ToolBarRoutes::buttonClicked(s32 id)
{
	switch (id)
	{
	case GuiId::New: call(setup.askNewTrack); return true;
	case GuiId::Open: call(setup.askTrackToOpen); return true;
	case GuiId::Quit: call(setup.askToQuit); return true;
	case GuiId::Save: call(setup.save); return true;
	case GuiId::Export: call(setup.exportTrack); return true;
	case GuiId::Redo: call(setup.redo); return true;
	case GuiId::Undo: call(setup.undo); return true;
	case GuiId::TryTrack: call(setup.tryTrack); return true;
	case GuiId::Music: askMusic(); return true;
	default: return viewButton(id);
	}
}

bool ToolBarRoutes::viewButton(s32 id)
{
	Viewport* view = setup.view;
	// Without a view even a known tool's click is reported as not handled.
	if (!view)
		return false;
	switch (id)
	{
	case GuiId::CameraMode: view->setState(ViewportState::Camera); return true;
	case GuiId::RestoreCamera: view->restoreCamera(); return true;
	case GuiId::Select: view->setState(ViewportState::Select); return true;
	case GuiId::Move: view->setTransformKind(TransformKind::Move); return true;
	case GuiId::Rotate: view->setTransformKind(TransformKind::Rotate); return true;
	case GuiId::Scale: view->setTransformKind(TransformKind::Scale); return true;
	case GuiId::Delete: view->deleteSelection(); return true;
	case GuiId::SelectDriveLine: view->selectDriveLine(); return true;
	case GuiId::HideTerrain: view->toggleTerrain(); return true;
	default: return false;
	}
}

void ToolBarRoutes::askMusic()
{
	if (!setup.view || !setup.gui)
		return;
	setup.view->setDialogOpen(true);
	// the engine takes the start folder unqualified but only reads it
	io::path start = setup.musicDir ? setup.musicDir() : io::path();
	// The first true makes the dialog modal; the second restores the working directory, which the
	// engine's dialog changes while browsing, when it closes. The path is held in a local, so its
	// characters stay valid during the call.
	setup.gui->addFileOpenDialog(L"Select music:", true, nullptr, GuiId::MusicDialog, true,
		const_cast<io::path::char_type*>(start.c_str()));
}
