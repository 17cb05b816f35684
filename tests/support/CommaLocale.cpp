/*
 * Compiles a German locale into the object's own folder, points LOCPATH there and switches the
 * process to it; the destructor puts the former locale back.
 */
#include "CommaLocale.h"

#include "Process.h"

#include <clocale>
#include <cstdlib>

CommaLocale::CommaLocale()
{
	// Copied into a string, since a later setlocale call may overwrite the returned buffer.
	Previous = std::setlocale(LC_ALL, nullptr);
	int status = -1;
	Process::output({"/usr/bin/localedef", "-i", "de_DE", "-f", "UTF-8", Dir / "de_DE.UTF-8"}, {}, &status);
	if (status != 0)
	{
		Why = "localedef could not compile de_DE.UTF-8 (Debian's locales package has its sources)";
		return;
	}
	setenv("LOCPATH", Dir.path().c_str(), 1);
	Active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
	if (!Active)
		Why = "setlocale refused the compiled de_DE.UTF-8";
}

CommaLocale::~CommaLocale()
{
	std::setlocale(LC_ALL, Previous.c_str());
	unsetenv("LOCPATH");
}
