#pragma once
// The injected disk fault of a test program. A program that wants its file operations to fail
// on purpose exports `TolmOsFault` (testkit/DiskFault.h); every copy of this layer, in the
// program and in each module it loads, finds it once. Shipped programs export none, and the
// check is then one test of a null pointer.
#include <cstdint>

enum class TOsFaultOp : int { Write = 1, Truncate, Create, Lock, Rename, Delete };

// 0: go on. Otherwise the errno the operation fails with; for a write, *allowed is how many of
// its bytes reach the file first (a short write), else 0.
int OsFaultAsk(TOsFaultOp op, int64_t count, int64_t *allowed);
