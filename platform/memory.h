#pragma once

#include <cstddef>

namespace talvern {

// Whether more than this many bytes can still be allocated.
bool HasFreeMemory(std::size_t bytes);

}  // namespace talvern
