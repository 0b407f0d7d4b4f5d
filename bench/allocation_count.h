#pragma once

#include <cstddef>

namespace bench {

/// Calls to the global operator new so far in this executable, which replaces every form of it
/// (allocation_count.cpp).
std::size_t AllocationCount();

} // namespace bench
