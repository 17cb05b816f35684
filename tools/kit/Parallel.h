#ifndef VTE_TOOLS_PARALLEL_H
#define VTE_TOOLS_PARALLEL_H

#include <functional>

//! Runs body(i) for i = 0 .. count-1 on all cores; the calls must be independent.
void parallelFor(int count, const std::function<void(int)>& body);

#endif
