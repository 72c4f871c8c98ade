#pragma once

#include <windows.h>

#include <cstdlib>
#include <memory>

namespace zelmora {

// One T for each thread, destroyed when the thread ends or with this object, whichever is first.
// MinGW's thread_local corrupts the heap at just those moments if T has a destructor.
template <class T>
class PerThread {
 public:
  PerThread() = default;
  PerThread(const PerThread&) = delete;
  ~PerThread() {
    if (index_ != FLS_OUT_OF_INDEXES) FlsFree(index_);
  }

  // Null if there is no memory. Throwing relies on this, so it cannot throw or use `new` itself.
  T* Get() noexcept {
    void* value = FlsGetValue(index_);
    if (value) return static_cast<T*>(value);
    value = std::malloc(sizeof(T));
    if (value && FlsSetValue(index_, value)) return std::construct_at(static_cast<T*>(value));
    std::free(value);
    return nullptr;
  }

 private:
  static void WINAPI Destroy(void* value) {
    if (value) std::destroy_at(static_cast<T*>(value));
    std::free(value);
  }

  const DWORD index_ = FlsAlloc(Destroy);
};

}  // namespace zelmora
