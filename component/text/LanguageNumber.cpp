/*
 * Maps browser codes to language numbers, and numbers to phrase tables. The LANGUAGES list is
 * expanded twice, first to declare the builder of each module and then to fill the table that both
 * lookups search, so the rows are written in one place and cannot drift apart.
 */
#include "component/text/LanguageNumber.h"

// The number, the table's module and the browser's codes. Cookies and site files hold the numbers.
// clang-format off
#define LANGUAGES(X)                \
  X(0,  modAfrikaans,   "af")       \
  X(1,  modArabic,      "ar")       \
  X(2,  modChinese,     "cn sg hk") \
  X(3,  modCroation,    "hr")       \
  X(4,  modCzech,       "cs")       \
  X(5,  modDanish,      "da")       \
  X(6,  modDutch,       "nl")       \
  X(7,  modEnglish,     "en")       \
  X(8,  modFrench,      "fr")       \
  X(9,  modGerman,      "de")       \
  X(10, modGreek,       "el")       \
  X(11, modHebrew,      "he iw")    \
  X(12, modHungarian,   "hu")       \
  X(13, modIndonesian,  "id")       \
  X(14, modItalian,     "it")       \
  X(15, modJapanese,    "ja")       \
  X(16, modKorean,      "ko")       \
  X(17, modMalay,       "ms")       \
  X(18, modNorwegian,   "nn no")    \
  X(19, modPolish,      "pl")       \
  X(20, modPortuguese,  "pt")       \
  X(21, modRussian,     "ru")       \
  X(22, modSpanish,     "es")       \
  X(23, modSwedish,     "sv")       \
  X(24, modThai,        "th")       \
  X(25, modTurkish,     "tr")       \
  X(26, modChineseTrad, "tw")
// clang-format on

namespace zelmora {

#define DECLARE(number, module, codes) \
  namespace module {                   \
  PhraseTable BuildPhraseTable();      \
  }
LANGUAGES(DECLARE)

namespace {

struct BuiltInLanguage {
  // A view of a string literal, so callers may keep it as long as the DLL is loaded.
  LanguageNumber number;
  PhraseTable (*buildPhraseTable)();
  TextView codes;
};

// Adjacent literals merge and take the u prefix: the row for 7 becomes {u"7",
// modEnglish::BuildPhraseTable, u"en"}.
#define ENTRY(number, module, codes) {u"" #number, module::BuildPhraseTable, u"" codes},
constexpr BuiltInLanguage languages[] = {LANGUAGES(ENTRY)};

}  // namespace

PhraseTable PhraseTableOf(LanguageNumber number) {
  for (const auto& language : languages) {
    // Compares whole texts, so "7" matches but "07" does not and ends in the English fallback.
    // Only the table that is asked for gets built.
    if (language.number == number) return language.buildPhraseTable();
  }
  return modEnglish::BuildPhraseTable();
}

LanguageNumber LanguageOfCode(TextView code) {
  for (const auto& language : languages) {
    for (TextView codes = language.codes; !codes.empty();) {
      // Takes one code at a time off the local view: "hk" passes "cn" and "sg", then returns "2".
      // No row holds "zh", so for zh-tw it is the region that leads to "26".
      if (TakeField(codes, u" ") == code) return language.number;
    }
  }
  return {};
}

}  // namespace zelmora
