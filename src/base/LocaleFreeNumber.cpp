#include "base/LocaleFreeNumber.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>

double LocaleFreeNumber::parse(const char* text)
{
	if (!text)
		return 0.0;
	// made once and never changed, so every thread may read with it
	static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
	if (!classic)
		return std::strtod(text, nullptr);
	return strtod_l(text, nullptr, classic);
}
