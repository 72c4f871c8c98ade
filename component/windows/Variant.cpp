#include "component/windows/Variant.h"

namespace zelmora {
namespace {

Variant Dereferenced(const VARIANT& value, TextView name) {
  Variant copy;
  Check(VariantCopyInd(&copy, const_cast<VARIANT*>(&value)), u"Reading", name);
  return copy;
}

}  // namespace

Text TextOf(const VARIANT& value, TextView name) {
  Variant text = Dereferenced(value, name);
  Check(VariantChangeType(&text, &text, VARIANT_ALPHABOOL, VT_BSTR), u"Getting the text of", name);
  return Text(ViewOf(text.bstrVal));
}

ComPtr<IUnknown> ObjectOf(const VARIANT& value, TextView name) {
  const Variant object = Dereferenced(value, name);
  if (object.vt != VT_DISPATCH && object.vt != VT_UNKNOWN) {
    ThrowFailure(DISP_E_TYPEMISMATCH, u"Getting the object of", name);
  }
  return object.punkVal;
}

}  // namespace zelmora
