/* Preloaded into the editor under the sanitizers: keeps every shared object loaded
 * until the process ends, so that leak reports from Mesa's driver (loaded with dlopen
 * and closed at exit) carry its module's name and can be told apart from ours. */
#include <dlfcn.h>

int dlclose(void* handle)
{
	(void)handle;
	return 0;
}
