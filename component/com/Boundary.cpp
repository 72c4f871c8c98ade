/*
 * Carries a failure across the COM boundary: Report stores it in the thread's error object, and
 * ForScript later moves it from there into the EXCEPINFO that scripts read.
 */
#include "component/com/Boundary.h"

#include "component/windows/Variant.h"

namespace zelmora {

HRESULT Report(FailureView failure) noexcept {
  ComPtr<ICreateErrorInfo> builder;
  ComPtr<IErrorInfo> info;
  if (SUCCEEDED(CreateErrorInfo(&builder))) {
    builder->SetSource(const_cast<wchar_t*>(L"ZelmoraTranslate"));
    builder->SetDescription(const_cast<wchar_t*>(Wide(failure.description)));
    builder.As(&info);
  }
  // If no error object could be made, info is null and this clears any older error.
  SetErrorInfo(0, info.Get());
  return failure.number;
}

HRESULT ForScript(HRESULT result, EXCEPINFO* exception) noexcept {
  if (SUCCEEDED(result) || !exception) return result;
  *exception = {};
  exception->scode = result;
  ComPtr<IErrorInfo> info;
  // This also takes the object off the thread, so the failure is not reported again later.
  if (GetErrorInfo(0, &info) == S_OK) {
    info->GetSource(&exception->bstrSource);
    info->GetDescription(&exception->bstrDescription);
  }
  return DISP_E_EXCEPTION;
}

}  // namespace zelmora
