#include "core/script/large_memory.h"

#include <sys/mman.h>

#include <cstdlib>

namespace tarvik {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// From here up to kLeastHugeBlock a block is mapped on its own rather than taken from the heap.
constexpr std::size_t kLeastMappedBlock = kHugePage / 2;
// Below this a block is not worth huge pages: the last one's unused room would be a large share
// of it.
constexpr std::size_t kLeastHugeBlock = 2 * kHugePage;

bool Mapped(std::size_t size) {
  return size >= kLeastMappedBlock && size < kLeastHugeBlock;
}

}  // namespace

void* AllocateLarge(std::size_t size) {
  if (size < kLeastMappedBlock) return std::malloc(size);
  if (Mapped(size)) {
    // Filled by the system in one call, which costs a small part of faulting its pages in one
    // at a time.
    void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return memory == MAP_FAILED ? nullptr : memory;
  }
  const std::size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
  void* memory = std::aligned_alloc(kHugePage, rounded);
  if (memory != nullptr) ::madvise(memory, rounded, MADV_HUGEPAGE);
  return memory;
}

void FreeLarge(void* memory, std::size_t size) {
  if (memory == nullptr) return;
  if (Mapped(size)) {
    ::munmap(memory, size);
  } else {
    std::free(memory);
  }
}

}  // namespace tarvik
