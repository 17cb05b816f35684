/*
 * Runs thumbnail decoding on background threads. request() replaces the queue, work() moves each
 * job from the queue through `running` to the results, and take() empties those. One mutex guards
 * all three lists and the stop flag; it is released only while a file is decoded.
 */
#include "images/ThumbnailWorkers.h"

#include <algorithm>
#include <exception>

using namespace irr;

ThumbnailWorkers::ThumbnailWorkers(u32 side, u32 threads) : side(side), threadCount(threads)
{
	// With 8 cores this gives 7, cut to 6; with 2 or fewer, or an unknown count (0), it gives 1.
	if (threadCount == 0)
	{
		// leave a core to the drawing; more than a few threads mostly wait on the disk
		const u32 cores = std::thread::hardware_concurrency();
		threadCount = cores > 2 ? cores - 1 : 1;
		if (threadCount > 6)
			threadCount = 6;
	}
}

ThumbnailWorkers::~ThumbnailWorkers()
{
	{
		// Set under the lock, so a worker about to sleep can't miss it. Decodes already running
		// are waited for in join().
		std::lock_guard<std::mutex> lock(mutex);
		stopping = true;
		queue.clear();
	}
	jobsReady.notify_all();
	for (std::thread& thread : threads)
		thread.join();
}

std::vector<u32> ThumbnailWorkers::request(const std::vector<Job>& jobs)
{
	std::vector<u32> givenUp;
	{
		std::lock_guard<std::mutex> lock(mutex);
		auto among = [](const auto& list, u32 entry, auto key) {
			return std::find_if(list.begin(), list.end(), [&](const auto& x) { return key(x) == entry; }) != list.end();
		};
		auto jobEntry = [](const Job& job) { return job.entry; };
		auto itself = [](u32 entry) { return entry; };
		// Must come before the queue is cleared, as it compares the old jobs with the new ones.
		for (const Job& job : queue)
			if (!among(jobs, job.entry, jobEntry))
				givenUp.push_back(job.entry);
		queue.clear();
		for (const Job& job : jobs)
			if (!among(running, job.entry, itself))
				queue.push_back(job);
		if (threads.empty() && !jobs.empty())
			for (u32 i = 0; i < threadCount; ++i)
				threads.emplace_back(&ThumbnailWorkers::work, this);
	}
	jobsReady.notify_all();
	return givenUp;
}

std::vector<ThumbnailWorkers::Result> ThumbnailWorkers::take()
{
	std::lock_guard<std::mutex> lock(mutex);
	std::vector<Result> finished;
	finished.swap(results);
	return finished;
}

bool ThumbnailWorkers::waitForResult(std::chrono::steady_clock::time_point until)
{
	std::unique_lock<std::mutex> lock(mutex);
	// The second condition ends the wait early when no job is left that could bring a result.
	resultsReady.wait_until(lock, until, [this] { return !results.empty() || (queue.empty() && running.empty()); });
	return !results.empty();
}

bool ThumbnailWorkers::busy() const
{
	std::lock_guard<std::mutex> lock(mutex);
	return !queue.empty() || !running.empty() || !results.empty();
}

void ThumbnailWorkers::work()
{
	std::unique_lock<std::mutex> lock(mutex);
	for (;;)
	{
		jobsReady.wait(lock, [this] { return stopping || !queue.empty(); });
		if (stopping)
			return;
		Job job = queue.front();
		queue.pop_front();
		// Done under the same lock as the pop, so busy() and request() never find the job in
		// neither list.
		running.push_back(job.entry);
		lock.unlock();
		Result result;
		result.entry = job.entry;
		// an exception must not leave a worker: it would end the program
		try
		{
			result.thumbnail = ThumbnailDecoder::decode(job.path, side);
		}
		catch (const std::exception&)
		{
			result.thumbnail = Thumbnail();
			result.thumbnail.error = "there isn't memory enough to read it";
		}
		lock.lock();
		running.erase(std::find(running.begin(), running.end(), job.entry));
		results.push_back(std::move(result));
		resultsReady.notify_all();
	}
}
