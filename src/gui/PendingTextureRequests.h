#ifndef VTE_GUI_PENDINGTEXTUREREQUESTS_H
#define VTE_GUI_PENDINGTEXTUREREQUESTS_H

#include "gui/ITextureRequests.h"

#include <vector>

//! Keeps texture requests while nothing can answer them: the editor runs without a
//! texture picker, so a request is kept and nothing opens.
class PendingTextureRequests : public ITextureRequests
{
public:
	void addButton(irr::gui::IGUIButton* button) override { buttons.push_back(button); }
	void addSubscriber(ITextureSubscriber* subscriber) override { subscribers.push_back(subscriber); }
	void clear()
	{
		buttons.clear();
		subscribers.clear();
	}

	const std::vector<irr::gui::IGUIButton*>& getButtons() const { return buttons; }
	const std::vector<ITextureSubscriber*>& getSubscribers() const { return subscribers; }

private:
	std::vector<irr::gui::IGUIButton*> buttons;
	std::vector<ITextureSubscriber*> subscribers;
};

#endif
