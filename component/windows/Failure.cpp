#include "component/windows/Failure.h"

#include <wrl/client.h>

#include <new>

#include "component/windows/Bstr.h"

namespace zelmora {
namespace {

Text SystemMessage(HRESULT number) {
  wchar_t buffer[512];
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
      nullptr, number, 0, buffer, std::size(buffer), nullptr);
  return length ? Text(Trim(View({buffer, length}))) : u"error " + Decimal(number);
}

[[noreturn]] void Throw(HRESULT number, TextView action, TextView subject, TextView reason) {
  Text description(action);
  if (!subject.empty()) description.append(u" \"").append(subject).append(u"\"");
  throw Failure{number, description.append(u" failed: ").append(reason)};
}

}  // namespace

void ThrowFailure(HRESULT number, TextView action, TextView subject) {
  Throw(number, action, subject, SystemMessage(number));
}

void ThrowLastError(TextView action, TextView subject) {
  const DWORD error = GetLastError();
  ThrowFailure(error ? HRESULT_FROM_WIN32(error) : E_FAIL, action, subject);
}

void CheckCall(HRESULT result, TextView action, TextView subject) {
  if (SUCCEEDED(result)) return;
  Microsoft::WRL::ComPtr<IErrorInfo> info;
  Bstr reason;
  if (GetErrorInfo(0, &info) == S_OK) info->GetDescription(reason.Put());
  if (reason.View().empty()) ThrowFailure(result, action, subject);
  Throw(result, action, subject, reason.View());
}

FailureView CurrentFailure() noexcept {
  try {
    throw;
  } catch (const Failure& failure) {
    return {failure.number, failure.description.c_str()};
  } catch (const std::bad_alloc&) {
    return {E_OUTOFMEMORY, u"Out of memory"};
  } catch (...) {
    return {E_UNEXPECTED, u"Unexpected failure"};
  }
}

}  // namespace zelmora
