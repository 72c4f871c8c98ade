#pragma once

#include <windows.h>

#include <span>

namespace zelmora {

// The bytes allocated on all heaps of the process. Other threads must be at rest.
inline long long HeapInUse() {
  HANDLE heaps[64];
  long long bytes = 0;
  for (const HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    }
  }
  return bytes;
}

}  // namespace zelmora
