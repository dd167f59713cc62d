#pragma once

namespace verbulon {

// Hands the memory the program has freed back to the system. The C library keeps freed blocks
// for later allocations, in one pool per thread that allocated: after the index build's workers
// and a search of tens of thousands of lines, that is tens of megabytes the window holds for
// nothing.
void releaseFreedMemory();

} // namespace verbulon
