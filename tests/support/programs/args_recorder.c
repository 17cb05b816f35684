/* Stands in for the game: records the arguments it was started with. */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv)
{
	const char* path = getenv("VTE_ARGS_FILE");
	if (!path)
		return 2;
	FILE* out = fopen(path, "w");
	if (!out)
		return 3;
	for (int i = 0; i < argc; ++i)
		fprintf(out, "%s\n", argv[i]);
	fclose(out);
	return 0;
}
