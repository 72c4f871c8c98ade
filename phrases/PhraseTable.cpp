#include "phrases/PhraseTable.h"

namespace zelmora {
namespace {

// An open-addressed hash index from key to position, made by the compiler and shared by all tables.
class KeyIndex {
 public:
  consteval KeyIndex() {
    slots_.fill(vacant);
    for (std::uint16_t position = 0; position < phraseCount; ++position) {
      auto& slot = slots_[SlotOf(phraseKeys[position])];
      if (slot != vacant) throw "a key is listed twice";
      slot = position;
    }
  }

  template <class Char>
  constexpr std::optional<std::size_t> PositionOf(std::basic_string_view<Char> key) const {
    const auto position = slots_[SlotOf(key)];
    if (position == vacant) return std::nullopt;
    return position;
  }

 private:
  static constexpr std::size_t slotCount = 4096;
  static constexpr std::uint16_t vacant = phraseCount;
  static_assert(phraseCount < slotCount, "a search ends at a vacant slot");

  template <class Char>
  constexpr std::size_t SlotOf(std::basic_string_view<Char> key) const {
    std::uint32_t hash = 0;
    for (const Char c : key) hash = hash * 33 + FoldCase(c);
    std::size_t slot = hash % slotCount;
    while (slots_[slot] != vacant && !SameKey(key, phraseKeys[slots_[slot]])) {
      slot = (slot + 1) % slotCount;
    }
    return slot;
  }

  std::array<std::uint16_t, slotCount> slots_{};
};

constexpr KeyIndex keyIndex;

static_assert(std::ranges::all_of(keyVariants, [](const KeyVariant& variant) {
  return keyIndex.PositionOf(variant.listedKey) && !keyIndex.PositionOf(variant.spelling);
}));

}  // namespace

std::optional<std::u16string_view> PhraseTable::Find(std::u16string_view key) const noexcept {
  if (const auto position = keyIndex.PositionOf(key)) return TextAt(*position);
  for (std::size_t i = 0; i < std::size(keyVariants); ++i) {
    if (layout_->hasVariant[i] && SameKey(key, keyVariants[i].spelling)) {
      return TextAt(*keyIndex.PositionOf(keyVariants[i].listedKey));
    }
  }
  return std::nullopt;
}

std::u16string_view PhraseTable::TextAt(std::size_t position) const noexcept {
  return {texts_ + layout_->starts[position], texts_ + layout_->starts[position + 1]};
}

}  // namespace zelmora
