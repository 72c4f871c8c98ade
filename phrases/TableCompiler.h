#pragma once

#include <span>

#include "phrases/LetterCase.h"
#include "phrases/PhraseTable.h"
#include "phrases/StoredText.h"

namespace zelmora {

struct Row {
  std::string_view key;
  std::u16string_view text;
};

enum class TableFault { None, KeyExpectedHere, RowAfterLastKey, MalformedText };

struct TableVerdict {
  TableFault fault = TableFault::None;
  char key[48]{};  // An array, so that the compiler prints it.
};

struct TableSurvey {
  TableVerdict verdict;
  PhraseTable::Layout layout{};
};

constexpr TableSurvey SurveyTable(std::span<const Row> rows, TextConvention convention) {
  TableSurvey survey;
  const auto reject = [&](TableFault fault, std::string_view key) {
    survey.verdict.fault = fault;
    key.copy(survey.verdict.key, sizeof survey.verdict.key - 1);
    return survey;
  };
  StoredText texts(convention);
  for (std::size_t i = 0; i < phraseCount; ++i) {
    const auto key = phraseKeys[i];
    if (i == rows.size()) return reject(TableFault::KeyExpectedHere, key);
    if (!EqualIgnoringCase(rows[i].key, key)) {
      const auto variant = std::ranges::find(keyVariants, rows[i].key, &KeyVariant::spelling);
      if (variant == std::end(keyVariants) || variant->listedKey != key) {
        return reject(TableFault::KeyExpectedHere, key);
      }
      survey.layout.hasVariant[variant - keyVariants] = true;
    }
    if (!texts.Append(rows[i].text)) return reject(TableFault::MalformedText, key);
    survey.layout.starts[i + 1] = texts.Size();
  }
  if (rows.size() > phraseCount) return reject(TableFault::RowAfterLastKey, rows[phraseCount].key);
  return survey;
}

template <TableVerdict verdict>
constexpr void RequireSoundTable() {
  static_assert(verdict.fault == TableFault::None, "malformed phrase table: see the verdict above");
}

template <const auto& rows, TextConvention convention>
struct TableData {
  static constexpr TableSurvey survey = SurveyTable(rows, convention);
  static constexpr auto texts = [] {
    RequireSoundTable<survey.verdict>();
    std::array<char16_t, survey.layout.starts.back()> buffer{};
    StoredText stored(convention, buffer.data());
    if (survey.verdict.fault == TableFault::None) {
      for (const Row& row : rows) stored.Append(row.text);
    }
    return buffer;
  }();
};

// The rows, checked and encoded while compiling.
template <const auto& rows, TextConvention convention>
constexpr PhraseTable CompiledTable{TableData<rows, convention>::texts.data(),
                                    TableData<rows, convention>::survey.layout};

}  // namespace zelmora
