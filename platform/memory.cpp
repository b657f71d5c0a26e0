/*
 * Tests for memory by allocating one byte more than asked and freeing it.
 */
#include "platform/memory.h"

#include <new>

namespace talvern {

bool HasFreeMemory(std::size_t bytes) {
  void* const probe = ::operator new(bytes + 1, std::nothrow);
  const bool granted = probe != nullptr;
  ::operator delete(probe);
  return granted;
}

}  // namespace talvern
