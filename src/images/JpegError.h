#ifndef VTE_IMAGES_JPEGERROR_H
#define VTE_IMAGES_JPEGERROR_H

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

//! libjpeg's error manager for outside files: an error jumps back to the caller's
//! setjmp instead of ending the program, and a warning of corrupt data marks the
//! file as damaged (libjpeg would otherwise show a grey rest and go on).
struct JpegError
{
	jpeg_error_mgr manager;
	std::jmp_buf jump;
	bool damaged;
	char message[JMSG_LENGTH_MAX];

	//! Installs itself as `info`'s error manager.
	void install(jpeg_decompress_struct& info)
	{
		info.err = jpeg_std_error(&manager);
		manager.error_exit = exit;
		manager.emit_message = emit;
		manager.output_message = output;
		damaged = false;
		message[0] = 0;
	}

private:
	static void exit(j_common_ptr info)
	{
		JpegError* error = reinterpret_cast<JpegError*>(info->err);
		info->err->format_message(info, error->message);
		std::longjmp(error->jump, 1);
	}
	static void emit(j_common_ptr info, int level)
	{
		JpegError* error = reinterpret_cast<JpegError*>(info->err);
		// stray bytes between markers are common in files that display well
		if (level < 0 && info->err->msg_code != JWRN_EXTRANEOUS_DATA && !error->damaged)
		{
			error->damaged = true;
			info->err->format_message(info, error->message);
		}
	}
	static void output(j_common_ptr) {}
};

#endif
