#pragma once

#include <algorithm>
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

constexpr char16_t FoldCase(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

template <class Char>
constexpr bool SameKey(std::basic_string_view<Char> key, std::string_view other) {
  return std::ranges::equal(key, other, [](Char a, char b) { return FoldCase(a) == FoldCase(b); });
}

}  // namespace zelmora
