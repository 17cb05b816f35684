#ifndef VTE_GUI_NEWTRACKDIALOG_H
#define VTE_GUI_NEWTRACKDIALOG_H

#include <irrlicht.h>

//! What a new track needs: its name, its designer, the file it is saved under, its
//! size and whether its roads have gravity. Its fields keep what was typed between uses.
class NewTrackDialog
{
public:
	NewTrackDialog(irr::gui::IGUIEnvironment* gui, const irr::core::dimension2du& screenSize);

	irr::core::stringw getTrackName() const { return trackNameBox->getText(); }
	irr::core::stringw getDesigner() const { return designerBox->getText(); }
	irr::core::stringw getFileName() const { return fileNameBox->getText(); }
	//! The side of the terrain: 50, 125, 250 or 350.
	irr::u32 getSize() const;
	bool hasGravityRoads() const { return gravityCheck->isChecked(); }

	//! Shows the dialog; the caller blocks the 3D view's shortcuts meanwhile.
	void show() { window->setVisible(true); }
	void hide() { window->setVisible(false); }
	bool isVisible() const { return window->isVisible(); }
	//! Keeps the dialog centred in a resized editor window.
	void reallocate(irr::u32 width, irr::u32 height);
	irr::gui::IGUIWindow* getWindow() const { return window; }

private:
	irr::gui::IGUIWindow* window;
	irr::gui::IGUIEditBox* trackNameBox;
	irr::gui::IGUIEditBox* fileNameBox;
	irr::gui::IGUIEditBox* designerBox;
	irr::gui::IGUIComboBox* sizeBox;
	irr::gui::IGUICheckBox* gravityCheck;
};

#endif
