#include "host/LateBinding.h"

namespace zelmora::host {

std::optional<DISPID> FindMember(IDispatch* object, Text name) {
  LPOLESTR names = Wide(name.data());
  DISPID id;
  if (FAILED(object->GetIDsOfNames(IID_NULL, &names, 1, 0, &id))) return std::nullopt;
  return id;
}

Variant CallMember(IDispatch* object, DISPID id, std::vector<VARIANT> arguments) {
  std::ranges::reverse(arguments);
  DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
  Variant result;
  Raised raised;
  const HRESULT outcome = object->Invoke(id, IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                                         &parameters, &result, &raised, nullptr);
  if (outcome == DISP_E_EXCEPTION) throw raised.ToFailure();
  Check(outcome, u"Calling a member");
  return result;
}

}  // namespace zelmora::host
