#include "core/script/large_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace tarvik {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Below this a block is not worth a huge page of its own: the last page's unused room would be
// a large share of it.
constexpr std::size_t kLeastHugeBlock = 4 * (std::size_t{1} << 20);

// Has the system fill the whole pages of a block at once, which costs a small part of faulting
// them in one at a time. Where it cannot (an older kernel), they fault as they are first written.
void Populate(void* memory, std::size_t size) {
#if defined(MADV_POPULATE_WRITE)
  static const auto kPage = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(memory) + kPage - 1) / kPage * kPage;
  const auto end = (reinterpret_cast<std::uintptr_t>(memory) + size) / kPage * kPage;
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the block's own pages, rounded inwards
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
  (void)memory;
  (void)size;
#endif
}

}  // namespace

void* AllocateLarge(std::size_t size) {
  if (size < kHugePage / 2) return std::malloc(size);
  if (size < kLeastHugeBlock) {
    void* memory = std::malloc(size);
    if (memory != nullptr) Populate(memory, size);
    return memory;
  }
  const std::size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
  void* memory = std::aligned_alloc(kHugePage, rounded);
  if (memory != nullptr) ::madvise(memory, rounded, MADV_HUGEPAGE);
  return memory;
}

}  // namespace tarvik
