#pragma once

#include <array>
#include <span>

#include "component/windows/Variant.h"

// The platform's dispatch refuses a script's variables for by-reference parameters, and for
// OnStartPage it needs the ASP type library. So we bind names and arguments ourselves.
namespace zelmora {

inline constexpr std::size_t maxParameters = 3;

struct Member {
  DISPID id;
  WORD kind;  // DISPATCH_METHOD or DISPATCH_PROPERTYGET
  TextView name;
  std::array<TextView, maxParameters> parameters = {};
};

// IDispatch::GetIDsOfNames: a member's name, then names of its parameters.
HRESULT FindIds(std::span<const Member> members, std::span<LPOLESTR> names, DISPID* ids) noexcept;

// The arguments of one call, in the order of the member's parameters.
class Arguments {
 public:
  HRESULT Bind(const Member& member, const DISPPARAMS& given) noexcept;

  // Valid as long as this object and the call.
  TextView TextAt(std::size_t position);
  ComPtr<IUnknown> ObjectAt(std::size_t position) const;

 private:
  const Member* member_ = nullptr;
  std::array<const VARIANT*, maxParameters> values_{};
  std::array<Text, maxParameters> converted_;
};

}  // namespace zelmora
