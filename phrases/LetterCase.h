#pragma once

#include <algorithm>

namespace zelmora {

// Keys and codes are ASCII. Leaving all other letters alone keeps the server's locale out of it.
constexpr char16_t LowerCase(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

constexpr bool SameLetter(char16_t a, char16_t b) { return a == b || LowerCase(a) == LowerCase(b); }

// Takes two string views, of either width.
constexpr bool EqualIgnoringCase(auto a, auto b) {
  return std::ranges::equal(a, b, [](char16_t x, char16_t y) { return SameLetter(x, y); });
}

}  // namespace zelmora
