#pragma once

#include "component/windows/Failure.h"

namespace zelmora {

// The midnight that began the current local day.
inline DATE Today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  now.wHour = now.wMinute = now.wSecond = now.wMilliseconds = 0;
  DATE date;
  if (!SystemTimeToVariantTime(&now, &date)) ThrowFailure(E_FAIL, u"Reading the date");
  return date;
}

}  // namespace zelmora
