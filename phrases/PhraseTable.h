#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "phrases/KeyVariant.h"
#include "phrases/PhraseKeys.h"

namespace zelmora {

// One language's texts: a view of constant data, free to copy and to share between threads.
class PhraseTable {
 public:
  struct Layout {
    std::array<std::uint32_t, phraseCount + 1> starts;  // Text n ends where text n + 1 starts.
    std::array<bool, std::size(keyVariants)> hasVariant;
  };

  constexpr PhraseTable(const char16_t* texts, const Layout& layout)
      : texts_(texts), layout_(&layout) {}

  // Ignores the letter case of the key, and nothing else.
  std::optional<std::u16string_view> Find(std::u16string_view key) const noexcept;

 private:
  std::u16string_view TextAt(std::size_t position) const noexcept;

  const char16_t* texts_;
  const Layout* layout_;
};

}  // namespace zelmora
