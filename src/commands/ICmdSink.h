#ifndef VTE_COMMANDS_ICMDSINK_H
#define VTE_COMMANDS_ICMDSINK_H

#include "commands/ICmd.h"

#include <memory>

//! Where an applied edit goes to become a step of the history: the track's document,
//! or in a test a history of its own.
class ICmdSink
{
public:
	virtual ~ICmdSink() = default;
	//! Takes an applied command; a null one is no step and is ignored.
	virtual void push(std::unique_ptr<ICmd> command) = 0;
};

#endif
