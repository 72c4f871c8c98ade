#pragma once

#include <string_view>

namespace zelmora {

struct KeyVariant {
  std::string_view spelling;
  std::string_view listedKey;
};

// Misspellings that pages may rely on. A table whose row has one answers to it and to the listed
// key; every other table answers to the listed key alone.
inline constexpr KeyVariant keyVariants[] = {
    {"slangConfigure", "slangConfigure "},
    {"slangMaxAmoutExceeded", "slangMaxAmountExceeded"},
    {"slangTotalAmout", "slangTotalAmount"},
};

}  // namespace zelmora
