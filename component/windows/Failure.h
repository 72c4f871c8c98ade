#pragma once

#include <windows.h>

#include "component/text/Text.h"

namespace zelmora {

// The one exception of the component: what a script sees as Err.Number and Err.Description.
struct Failure {
  HRESULT number;
  Text description;
};

// These describe the failure as "<action> <subject> failed: <reason>".
[[noreturn]] void ThrowFailure(HRESULT number, TextView action, TextView subject = {});
[[noreturn]] void ThrowLastError(TextView action, TextView subject = {});

inline void Check(HRESULT result, TextView action, TextView subject = {}) {
  if (FAILED(result)) ThrowFailure(result, action, subject);
}

// For a call to a COM object, which may leave its own reason behind as error information.
void CheckCall(HRESULT result, TextView action, TextView subject = {});

struct FailureView {
  HRESULT number;
  const char16_t* description;
};

// The exception being handled, valid until its handler ends. Needs no memory, which may be what
// has run out.
FailureView CurrentFailure() noexcept;

}  // namespace zelmora
