#pragma once

#include <string_view>

namespace zelmora {

// How a table hands out characters outside ASCII. Its source always shows the characters meant.
enum class TextConvention {
  PlainAscii,         // There are none.
  RawLatin1,          // Latin-1 as it is, and nothing beyond.
  NumericReferences,  // All as "&#1575;".
  RawAndReferences,   // Croatian letters: as they are where Windows-1252 has them, else references.
  Windows1250As1252,  // Czech and Polish letters likewise, or in [brackets] as Windows-1250 bytes.
};

constexpr bool Among(char16_t c, std::u16string_view set) { return set.find(c) != set.npos; }

constexpr bool StaysAsItIs(char16_t c, TextConvention convention) {
  if (c >= u' ' && c <= u'~') return true;
  switch (convention) {
    case TextConvention::RawLatin1:
      return c >= 0xA0 && c <= 0xFF;
    case TextConvention::RawAndReferences:
      return Among(c, u"Ššž");
    case TextConvention::Windows1250As1252:
      return Among(c, u"áéíóúýšžÓÚÝŠŽ");
    default:
      return false;
  }
}

constexpr bool BecomesReference(char16_t c, TextConvention convention) {
  switch (convention) {
    case TextConvention::NumericReferences:
      return c > 0xFF && (c < 0xD800 || c > 0xDFFF);
    case TextConvention::RawAndReferences:
      return Among(c, u"ćČčđ");
    case TextConvention::Windows1250As1252:
      return Among(c, u"ČčďěňŘřťůĄąćęŁłńśźŻż");
    default:
      return false;
  }
}

// The Windows-1252 character that stands for a character in [brackets], or 0 if none does.
constexpr char16_t SingleByteForm(char16_t c, TextConvention convention) {
  if (convention == TextConvention::NumericReferences) return c == u'…' ? c : 0;
  if (convention != TextConvention::Windows1250As1252) return 0;
  constexpr std::u16string_view meant = u"ČŘčěďňřůżćęńŚśźť";
  constexpr std::u16string_view stored = u"ÈØèìïòøù¿æêñŒœŸ\x9D";
  return Among(c, meant) ? stored[meant.find(c)] : 0;
}

constexpr bool AllowsNamedEntities(TextConvention convention) {
  return convention == TextConvention::RawLatin1 || convention == TextConvention::Windows1250As1252;
}

}  // namespace zelmora
