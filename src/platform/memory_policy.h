#pragma once

// How the program takes memory from the system. Large blocks (a document's members, the
// window's pictures, each member's compressor) come from the program's own heap, and
// freed memory up to some megabytes is kept there for the next use instead of being
// handed back at once. On a virtual machine the first touch of a fresh page can cost some
// 15 µs: a save that took fresh pages for every member's compressor spent half its time
// on them. Called first thing in main(), before anything allocates much.

namespace quorvel {

void keepFreedMemory();

}  // namespace quorvel
