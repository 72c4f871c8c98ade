/*
 * Checks the two layers that build a phrase table: how StoredText encodes a single text under a
 * convention, and how SurveyTable finds the first fault in a whole list of rows. Both are called
 * at run time here, so a refusal can be compared as a value instead of stopping the build.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "phrases/TableCompiler.h"

namespace zelmora {

using enum TextConvention;

// Brackets switch the treatment within a text. Under Windows1250As1252, č outside them becomes
// &#269;, but inside becomes è, because byte E8 is č in Windows-1250 and è in Windows-1252.
// Likewise ť becomes U+009D.
TEST(TableCompiler, StoresATextByItsConventionOrRefusesIt) {
  constexpr auto refused = std::nullopt;
  const std::tuple<TextConvention, std::u16string, std::optional<std::u16string>> cases[] = {
      {PlainAscii, u" a<BR><br> > {fax} ", u" a<BR><br> > 617-5550-0100 "},
      {PlainAscii, u"{spacedfax}", u"617- 5550- 0100"},
      {RawLatin1, u"Één&euml;", u"Één&euml;"},
      {NumericReferences, u"Σ 排…[…]", u"&#931; &#25490;&#8230;…"},
      {RawAndReferences, u"Šžćđ", u"Šž&#263;&#273;"},
      {Windows1250As1252, u"čí[čí ťŚ]ł&nbsp;", u"&#269;íèí \x9DŒ&#322;&nbsp;"},
      {PlainAscii, u"é", refused},
      {PlainAscii, u"&nbsp;", refused},
      {PlainAscii, u"a\tb", refused},
      {PlainAscii, u"<b>", refused},
      {PlainAscii, u"{phone}", refused},
      {RawLatin1, u"ő", refused},
      {RawLatin1, u"&#233;", refused},
      {NumericReferences, u"é", refused},
      {NumericReferences, u"😀", refused},
      {RawAndReferences, u"ř", refused},
      {Windows1250As1252, u"è", refused},
      {Windows1250As1252, u"[ł]", refused},
      {Windows1250As1252, u"[č", refused},
      {Windows1250As1252, u"č]", refused},
  };
  for (const auto& [convention, source, expected] : cases) {
    char16_t buffer[64];
    StoredText text(convention, buffer);
    std::optional<std::u16string> stored;
    // Stays without a value on refusal, which keeps a refused text distinct from an empty one.
    if (text.Append(source)) stored.emplace(buffer, text.Size());
    EXPECT_EQ(stored, expected) << testing::PrintToString(source);
  }
}

TEST(TableCompiler, NamesTheKeyWhereATableGoesWrong) {
  using enum TableFault;
  using Rows = std::vector<Row>;
  const std::tuple<void (*)(Rows&), TableFault, std::string_view> cases[] = {
      {[](Rows& rows) { rows[6].key = "SLANGABOUT"; }, None, ""},
      {[](Rows& rows) { rows[6] = rows[5]; }, KeyExpectedHere, "slangAbout"},
      {[](Rows& rows) { std::swap(rows[6], rows[9]); }, KeyExpectedHere, "slangAbout"},
      {[](Rows& rows) { rows[6].key = "slangTotalAmout"; }, KeyExpectedHere, "slangAbout"},
      {[](Rows& rows) { rows.pop_back(); }, KeyExpectedHere, "slangZoomOut"},
      {[](Rows& rows) {
         rows.push_back({"slangExtra", u""});
       },
       RowAfterLastKey, "slangExtra"},
      {[](Rows& rows) { rows[6].text = u"Über"; }, MalformedText, "slangAbout"},
  };
  for (const auto& [change, fault, key] : cases) {
    Rows rows;
    // Starts from a complete table in the right order, so the change made next is its one possible
    // fault. Row 6 is slangAbout, and after a swap with row 9 the earlier position is reported.
    for (const auto listed : phraseKeys) rows.push_back({listed, u"text"});
    change(rows);
    const TableVerdict verdict = SurveyTable(rows, PlainAscii).verdict;
    EXPECT_EQ(verdict.fault, fault) << key;
    EXPECT_EQ(verdict.key, key);
  }
}

}  // namespace zelmora
