#pragma once

#include "component/windows/Failure.h"

namespace zelmora {

// Leaves the failure as the thread's error information and returns its number.
HRESULT Report(FailureView failure) noexcept;

// Every call from outside runs in here, so that no exception reaches the host.
template <class Action>
HRESULT Guarded(Action action) noexcept {
  try {
    action();
    return S_OK;
  } catch (...) {
    return Report(CurrentFailure());
  }
}

// What IDispatch::Invoke returns for the result of Guarded: scripts take a failure as EXCEPINFO.
HRESULT ForScript(HRESULT result, EXCEPINFO* exception) noexcept;

// The value behind a caller's pointer.
template <class T>
T& Required(T* pointer) {
  if (!pointer) throw Failure{E_POINTER, u"An argument is a null pointer"};
  return *pointer;
}

// The place for a result, emptied first in case the call fails.
template <class T>
T& Result(T* pointer) {
  return Required(pointer) = {};
}

// For a member whose value is the Bstr that `action` returns.
template <class Action>
HRESULT GuardedText(BSTR* result, Action action) noexcept {
  return Guarded([&] {
    BSTR& text = Result(result);
    text = action().Detach();
  });
}

}  // namespace zelmora
