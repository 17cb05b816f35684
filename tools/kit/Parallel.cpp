/*
 * Threads and the caller draw indices from one atomic counter, so uneven work balances itself; the
 * call returns after all threads are joined.
 */
#include "Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void parallelFor(int count, const std::function<void(int)>& body)
{
	const int workers = std::max(1, std::min<int>(count, int(std::thread::hardware_concurrency())));
	std::atomic<int> next{0};
	auto work = [&] {
		for (int i = next++; i < count; i = next++)
			body(i);
	};
	std::vector<std::thread> threads;
	for (int w = 1; w < workers; ++w)
		threads.emplace_back(work);
	work();
	for (std::thread& t : threads)
		t.join();
}
