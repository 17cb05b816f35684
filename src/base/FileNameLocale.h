#ifndef VTE_BASE_FILENAMELOCALE_H
#define VTE_BASE_FILENAMELOCALE_H

//! File names on disk are UTF-8, and the engine's file dialog and our own
//! conversions turn them into the text shown (and typed text back into names)
//! through the C library's multibyte conversion. In the "C" locale a program starts
//! in, that conversion refuses every letter beyond ASCII: "é" typed into a name is
//! lost, and a folder holding one shows broken. Only the character type is set;
//! numbers keep reading and writing with a point.
class FileNameLocale
{
public:
	//! The environment's character type when it is UTF-8, otherwise "C.UTF-8";
	//! true when the conversion now reads UTF-8.
	static bool install();
};

#endif
