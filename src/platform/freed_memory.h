#pragma once

namespace zuk {

// Gives the pages of memory that the program has freed back to the system. The C library's
// allocator keeps freed memory in its heaps for reuse and returns only what lies at a heap's
// top; a file that ends frees its buffers in the middle of the heaps, and over a day of list
// play those holes stay resident. Costs a walk over the free blocks (about half a millisecond
// for the tens of MB the player holds, a few on a busy machine), so it is meant for moments
// such as a file's end.
void ReturnFreedMemory();

}  // namespace zuk
