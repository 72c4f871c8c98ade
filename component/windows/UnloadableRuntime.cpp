// The C++ runtime that is linked into the DLL expects to live as long as the process. Left alone,
// each unloading would cost the host some 80 KB, a few handles and one of its 1,088 TLS indexes.
#include <cxxabi.h>
#include <pthread.h>
#include <windows.h>

#include <cerrno>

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

// The runtime's unwinder and its reserve for exceptions lock through these few calls. The threads
// library that would answer them keeps records, a TLS index and handles for the threads that throw
// and for each lock, and frees none of them when the DLL is unloaded. A slim Windows lock holds
// nothing that needs freeing, and fits in the space of a mutex.
extern "C" {

int pthread_once(pthread_once_t* once, void (*function)()) {
  enum : long { fresh, running, done };
  for (long state; (state = InterlockedCompareExchange(once, running, fresh)) != fresh;) {
    if (state == done) return 0;
    SwitchToThread();
  }
  try {
    function();
  } catch (...) {
    InterlockedExchange(once, fresh);
    throw;
  }
  InterlockedExchange(once, done);
  return 0;
}

static_assert(sizeof(pthread_mutex_t) == sizeof(SRWLOCK));

static SRWLOCK* Lock(pthread_mutex_t* mutex) {
  InterlockedCompareExchangePointer(reinterpret_cast<void**>(mutex), nullptr,
                                    reinterpret_cast<void*>(PTHREAD_MUTEX_INITIALIZER));
  return reinterpret_cast<SRWLOCK*>(mutex);
}

// The runtime asks for plain mutexes only.
int pthread_mutex_init(pthread_mutex_t* mutex, const pthread_mutexattr_t* attributes) {
  if (attributes) return EINVAL;
  *mutex = 0;
  return 0;
}

int pthread_mutex_destroy(pthread_mutex_t*) { return 0; }

int pthread_mutex_lock(pthread_mutex_t* mutex) {
  AcquireSRWLockExclusive(Lock(mutex));
  return 0;
}

int pthread_mutex_unlock(pthread_mutex_t* mutex) {
  ReleaseSRWLockExclusive(Lock(mutex));
  return 0;
}

}  // extern "C"
