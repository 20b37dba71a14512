// Memory for large arrays that are filled once: a script's bytes, its index.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

namespace tarvik {

// Not zeroed. A large block is asked for in huge pages where the system offers them, and one of
// a few MiB is filled at once: filling fresh memory faults once per page, and with pages of 4 KiB
// those faults cost more than scanning the text. Null when there is no memory.
void* AllocateLarge(std::size_t size);
// Releases what AllocateLarge gave for the same size.
void FreeLarge(void* memory, std::size_t size);

// For std::vector: a vector that grows into megabytes grows into blocks as AllocateLarge gives
// them. The names are those the standard library asks of an allocator.
// NOLINTBEGIN(readability-identifier-naming)
template <typename T>
struct LargeAllocator {
  using value_type = T;
  LargeAllocator() = default;
  template <typename U>
  explicit LargeAllocator(const LargeAllocator<U>&) {}
  T* allocate(std::size_t count) {
    void* memory = count <= static_cast<std::size_t>(-1) / sizeof(T)
                       ? AllocateLarge(count * sizeof(T))
                       : nullptr;
    if (memory == nullptr) throw std::bad_alloc();
    return static_cast<T*>(memory);
  }
  void deallocate(T* p, std::size_t count) { FreeLarge(p, count * sizeof(T)); }
  friend bool operator==(const LargeAllocator&, const LargeAllocator&) { return true; }
};
// NOLINTEND(readability-identifier-naming)

}  // namespace tarvik
