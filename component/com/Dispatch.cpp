/*
 * Matches calls by name and position against a table of Member entries. FindIds turns names into
 * ids, Bind puts the arguments of a call into parameter order, and TextAt and ObjectAt then read
 * them, which needs a successful Bind first.
 */
#include "component/com/Dispatch.h"

namespace zelmora {
namespace {

bool IsNamed(TextView name, LPOLESTR wanted) {
  // Unused parameter places have empty names, which must not match an empty wanted name.
  return wanted && !name.empty() && EqualIgnoringCase(name, View(wanted));
}

}  // namespace

HRESULT FindIds(std::span<const Member> members, std::span<LPOLESTR> names, DISPID* ids) noexcept {
  std::fill_n(ids, names.size(), DISPID_UNKNOWN);
  for (const Member& member : members) {
    if (!IsNamed(member.name, names[0])) continue;
    ids[0] = member.id;
    // The id of a parameter is its position: ConfigSettings with strHost gives 6 and 1.
    for (std::size_t i = 1; i < names.size(); ++i) {
      for (std::size_t position = 0; position < maxParameters; ++position) {
        if (IsNamed(member.parameters[position], names[i])) ids[i] = position;
      }
    }
  }
  return std::count(ids, ids + names.size(), DISPID_UNKNOWN) ? DISP_E_UNKNOWNNAME : S_OK;
}

HRESULT Arguments::Bind(const Member& member, const DISPPARAMS& given) noexcept {
  member_ = &member;
  const UINT count = maxParameters - std::ranges::count(member.parameters, TextView());
  if (given.cArgs != count) return DISP_E_BADPARAMCOUNT;
  if ((count && !given.rgvarg) || (given.cNamedArgs && !given.rgdispidNamedArgs)) return E_POINTER;
  // The named arguments come first, then the others from the last to the first.
  for (UINT i = 0; i < count; ++i) {
    // With three arguments, one of them named for position 2, rgvarg[0] goes to 2, rgvarg[1] to 1
    // and rgvarg[2] to 0.
    const UINT position = i < given.cNamedArgs ? given.rgdispidNamedArgs[i] : count - 1 - i;
    // A negative id becomes a huge UINT and is refused here, as is a place filled twice.
    if (position >= count || values_[position]) return DISP_E_PARAMNOTFOUND;
    values_[position] = &given.rgvarg[i];
  }
  return S_OK;
}

TextView Arguments::TextAt(std::size_t position) {
  const VARIANT* value = values_[position];
  if (value->vt == (VT_BYREF | VT_VARIANT) && value->pvarVal) value = value->pvarVal;
  if (value->vt == VT_BSTR) return ViewOf(value->bstrVal);
  // Stored in this object, so that the view outlives the function.
  return converted_[position] = TextOf(*value, member_->parameters[position]);
}

ComPtr<IUnknown> Arguments::ObjectAt(std::size_t position) const {
  return ObjectOf(*values_[position], member_->parameters[position]);
}

}  // namespace zelmora
