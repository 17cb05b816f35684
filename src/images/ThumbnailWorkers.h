#ifndef VTE_IMAGES_THUMBNAILWORKERS_H
#define VTE_IMAGES_THUMBNAILWORKERS_H

#include "images/ThumbnailDecoder.h"

#include <irrlicht.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

//! A few threads that decode thumbnails while the editor goes on drawing, so that
//! a page of large files costs a fraction of its decoding time and no file, however
//! slow, holds up a frame. They touch no engine object: the caller turns finished
//! thumbnails into textures on its own thread. The threads start with the first job.
class ThumbnailWorkers
{
public:
	struct Job
	{
		irr::u32 entry = 0;
		std::string path;
	};
	struct Result
	{
		irr::u32 entry = 0;
		Thumbnail thumbnail;
	};

	//! `threads` 0 takes a number that suits the machine.
	explicit ThumbnailWorkers(irr::u32 side, irr::u32 threads = 0);
	~ThumbnailWorkers();
	ThumbnailWorkers(const ThumbnailWorkers&) = delete;
	ThumbnailWorkers& operator=(const ThumbnailWorkers&) = delete;

	//! The jobs not started yet give way to these, taken in order (a job for an entry
	//! already being decoded is not taken again); returns the entries of the jobs that
	//! were given up and not asked for again.
	std::vector<irr::u32> request(const std::vector<Job>& jobs);
	//! The results finished so far, without waiting.
	std::vector<Result> take();
	//! Waits until a result is there, no job is left, or the time is up; true when
	//! a result is there.
	bool waitForResult(std::chrono::steady_clock::time_point until);
	//! Jobs are queued or running, or results wait to be taken.
	bool busy() const;

private:
	void work();

	irr::u32 side;
	irr::u32 threadCount;
	std::vector<std::thread> threads;
	mutable std::mutex mutex;
	std::condition_variable jobsReady, resultsReady;
	std::deque<Job> queue;
	std::vector<Result> results;
	//! the entries being decoded
	std::vector<irr::u32> running;
	bool stopping = false;
};

#endif
