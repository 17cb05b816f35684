#ifndef VTE_BASE_LOCALEFREENUMBER_H
#define VTE_BASE_LOCALEFREENUMBER_H

//! Numbers read the way they are written in the editor's boxes and files: with a
//! point, whatever the process's locale. The engine's file dialogs set the locale
//! from the environment each time they list a folder, so after one has been open a
//! plain `atof` would read "2.5" as 2 on a desktop with a decimal comma.
class LocaleFreeNumber
{
public:
	//! The leading number as `strtod` reads it in the C locale: leading spaces, a
	//! sign, exponents, "inf" and "nan" included; 0 when there is none.
	static double parse(const char* text);
};

#endif
