#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "phrases/LetterCase.h"

namespace zelmora {

using Text = std::u16string;
using TextView = std::u16string_view;

// Only spaces go: stored files rely on tabs and line ends staying.
constexpr TextView Trim(TextView text) {
  while (text.starts_with(u' ')) text.remove_prefix(1);
  while (text.ends_with(u' ')) text.remove_suffix(1);
  return text;
}

constexpr bool IsBlank(TextView text) { return Trim(text).empty(); }

// Cuts what precedes the first of the separators off `rest`, and that separator with it.
constexpr TextView TakeField(TextView& rest, TextView separators) {
  const TextView field = rest.substr(0, rest.find_first_of(separators));
  rest.remove_prefix(std::min(field.size() + 1, rest.size()));
  return field;
}

inline Text LowerCased(Text text) {
  std::ranges::transform(text, text.begin(), LowerCase);
  return text;
}

inline Text WithBackslashes(TextView path) {
  Text result(path);
  std::ranges::replace(result, u'/', u'\\');
  return result;
}

inline Text WithFinalBackslash(Text folder) {
  if (!folder.ends_with(u'\\')) folder += u'\\';
  return folder;
}

inline Text Decimal(long long number) {
  const std::string digits = std::to_string(number);
  return {digits.begin(), digits.end()};
}

}  // namespace zelmora
