/*
 * Switches the process's character type to a UTF-8 locale, checking the codeset actually in force
 * after each attempt.
 */
#include "base/FileNameLocale.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>

namespace
{
bool readsUtf8()
{
	const char* codeset = nl_langinfo(CODESET);
	return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}
} // namespace

bool FileNameLocale::install()
{
	if (std::setlocale(LC_CTYPE, "") && readsUtf8())
		return true;
	// If this call fails, whatever the first one set stays in force.
	return std::setlocale(LC_CTYPE, "C.UTF-8") && readsUtf8();
}
