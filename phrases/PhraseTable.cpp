#include "phrases/PhraseTable.h"

#include "phrases/LetterCase.h"

namespace zelmora {
namespace {

// An open-addressed hash index from key to position, made by the compiler and shared by all tables.
using KeyIndex = std::array<std::uint16_t, 4096>;
constexpr std::uint16_t vacant = phraseCount;
static_assert(phraseCount < KeyIndex().size(), "a search ends at a vacant slot");

// The slot that holds the key, or else the vacant one where it would go.
constexpr std::size_t SlotOf(auto key, const KeyIndex& index) {
  std::uint32_t hash = 0;
  for (const char16_t c : key) hash = hash * 33 + LowerCase(c);
  std::size_t slot = hash % index.size();
  while (index[slot] != vacant && !EqualIgnoringCase(key, phraseKeys[index[slot]])) {
    slot = (slot + 1) % index.size();
  }
  return slot;
}

constexpr KeyIndex keyIndex = [] {
  KeyIndex index{};
  index.fill(vacant);
  for (std::uint16_t position = 0; position < phraseCount; ++position) {
    auto& slot = index[SlotOf(phraseKeys[position], index)];
    if (slot != vacant) throw "a key is listed twice";
    slot = position;
  }
  return index;
}();

constexpr std::size_t PositionOf(auto key) { return keyIndex[SlotOf(key, keyIndex)]; }

static_assert(std::ranges::all_of(keyVariants, [](const KeyVariant& variant) {
  return PositionOf(variant.listedKey) != vacant && PositionOf(variant.spelling) == vacant;
}));

}  // namespace

std::optional<std::u16string_view> PhraseTable::Find(std::u16string_view key) const noexcept {
  if (const auto position = PositionOf(key); position != vacant) return TextAt(position);
  for (std::size_t i = 0; i < std::size(keyVariants); ++i) {
    if (layout_->hasVariant[i] && EqualIgnoringCase(key, keyVariants[i].spelling)) {
      return TextAt(PositionOf(keyVariants[i].listedKey));
    }
  }
  return std::nullopt;
}

std::u16string_view PhraseTable::TextAt(std::size_t position) const noexcept {
  return {texts_ + layout_->starts[position], texts_ + layout_->starts[position + 1]};
}

}  // namespace zelmora
