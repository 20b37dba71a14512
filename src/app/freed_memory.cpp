#include "app/freed_memory.h"

#include <cstdlib>  // says, by __GLIBC__, whether the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tarvik {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace tarvik
