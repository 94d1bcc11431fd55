// The heap the program holds now: malloc's bytes in use, small blocks and mapped ones, for the
// cycle benchmarks' growth bounds.
#pragma once

#include <malloc.h>

namespace tarvelo::test {

inline long long HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long long>(info.uordblks + info.hblkhd);
}

}  // namespace tarvelo::test
