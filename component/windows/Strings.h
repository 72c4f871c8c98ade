#pragma once

#include <windows.h>

#include "component/text/Text.h"

namespace zelmora {

// Both are UTF-16 here; char16_t is what lets the text logic build anywhere.
inline const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
inline wchar_t* Wide(char16_t* text) { return reinterpret_cast<wchar_t*>(text); }
inline TextView View(std::wstring_view text) {
  return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

// Bytes that the code page does not know become a replacement character.
Text Decode(std::string_view bytes, UINT codePage);

Text UpperCased(TextView text);

}  // namespace zelmora
