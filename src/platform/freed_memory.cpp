#include "platform/freed_memory.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc's
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zuk {

void ReturnFreedMemory() {
#ifdef __GLIBC__
    // 0: keep no slack at the top of the main heap; every arena's whole free pages are given
    // back as well.
    malloc_trim(0);
#endif
}

}  // namespace zuk
