// The C++ runtime that is linked into the DLL expects to live as long as the process. Left alone,
// each unloading would cost the host some 80 KB, a few handles and one of its 1,088 TLS indexes.
#include <cxxabi.h>

#include "component/windows/PerThread.h"

// A thread's exceptions in flight, laid out as the C++ ABI fixes it.
struct __cxxabiv1::__cxa_eh_globals {
  void* caughtExceptions;
  unsigned uncaughtExceptions;
};

namespace __gnu_cxx {
// Frees the reserve from which exceptions are allocated when the heap is full.
void __freeres() noexcept;
}  // namespace __gnu_cxx

namespace {

zelmora::PerThread<abi::__cxa_eh_globals> exceptionsInFlight;

const struct ReserveOwner {
  ~ReserveOwner() { __gnu_cxx::__freeres(); }
} reserveOwner;

}  // namespace

// These two replace the runtime's own, which use thread_local.
abi::__cxa_eh_globals* abi::__cxa_get_globals() noexcept {
  static __cxa_eh_globals whenOutOfMemory;
  __cxa_eh_globals* own = exceptionsInFlight.Get();
  return own ? own : &whenOutOfMemory;
}

abi::__cxa_eh_globals* abi::__cxa_get_globals_fast() noexcept { return __cxa_get_globals(); }
