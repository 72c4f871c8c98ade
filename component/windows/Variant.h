#pragma once

#include <windows.h>
#include <wrl/client.h>

#include "component/windows/Bstr.h"
#include "component/windows/Failure.h"

namespace zelmora {

using Microsoft::WRL::ComPtr;

class Variant : public VARIANT {
 public:
  Variant() : VARIANT{} {}
  explicit Variant(Bstr text) : Variant() {
    vt = VT_BSTR;
    bstrVal = text.Detach();
  }
  explicit Variant(TextView text) : Variant(Bstr(text)) {}
  explicit Variant(ComPtr<IDispatch> object) : Variant() {
    vt = VT_DISPATCH;
    pdispVal = object.Detach();
  }
  Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
  ~Variant() {
    if (vt != VT_EMPTY) VariantClear(this);
  }

  VARIANT Detach() { return std::exchange<VARIANT>(*this, {}); }
};

// These look through references and leave the value as it is. `name` is for the failure.

// An object gives its default value, and Empty the empty text.
Text TextOf(const VARIANT& value, TextView name);

// Null for Nothing.
ComPtr<IUnknown> ObjectOf(const VARIANT& value, TextView name);

template <class Interface>
ComPtr<Interface> Query(IUnknown* object, REFIID iid, TextView action) {
  ComPtr<Interface> result;
  Check(object ? object->QueryInterface(iid, reinterpret_cast<void**>(result.GetAddressOf()))
               : E_POINTER,
        action);
  return result;
}

}  // namespace zelmora
