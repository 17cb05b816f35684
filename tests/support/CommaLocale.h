#ifndef VTE_TESTS_COMMALOCALE_H
#define VTE_TESTS_COMMALOCALE_H

#include "TempDir.h"

#include <string>

//! Puts this process into a German locale, whose decimal separator is a comma, for
//! as long as it lives, as the engine's file dialogs do on such a desktop. The
//! locale is compiled into a temporary folder, so the machine needs only Debian's
//! locale sources, not a generated locale.
class CommaLocale
{
public:
	CommaLocale();
	~CommaLocale();
	CommaLocale(const CommaLocale&) = delete;
	CommaLocale& operator=(const CommaLocale&) = delete;

	//! Whether the locale is in force; `why` says what failed when not.
	bool active() const { return Active; }
	const std::string& why() const { return Why; }

private:
	TempDir Dir;
	std::string Previous;
	bool Active = false;
	std::string Why;
};

#endif
