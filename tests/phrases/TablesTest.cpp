/*
 * Checks the finished phrase tables of the 27 languages through the same lookup the component
 * uses. One list of expectations drives most tests: it gives each language's number, codes, first
 * five phrases and permitted characters. The rest pin down exact texts, misspelt keys that some
 * tables answer to, and inputs that must not match.
 */
#include <gtest/gtest.h>

#include "component/text/LanguageNumber.h"

namespace zelmora {
namespace {

// allowsRaw is asked only about characters above "~", as the printable ASCII ones pass without it.
// hasReferences concerns numeric references in the table as a whole; named ones such as &uuml; do
// not count.
struct Characters {
  bool (*allowsRaw)(char16_t beyondAscii);
  bool hasReferences;
};

constexpr Characters ascii{[](char16_t) { return false; }, false};
constexpr Characters latin1{[](char16_t c) { return c >= 0xA0 && c <= 0xFF; }, false};
constexpr Characters references{[](char16_t c) { return c == u'…'; }, true};
constexpr Characters croatian{[](char16_t c) { return c == u'Š' || c == u'š' || c == u'ž'; }, true};
// Unlike latin1, this admits U+0080 to U+009F, which the Czech "Sí\x9Dový" needs. The letters
// listed are those that Windows-1252 keeps in that byte range although Unicode places them above
// U+00FF.
constexpr Characters central{
    [](char16_t c) { return c <= 0xFF || TextView(u"ŠšŽžŒœŸ").find(c) != TextView::npos; }, true};

// The codes are separated by spaces, and each must lead to the number. The meta phrases are the
// texts of the first five keys joined by spaces, so reordering those keys breaks every row.
const struct Expected {
  Text number;
  TextView codes;
  Text metaPhrases;
  Characters characters;
} languages[] = {
    {u"0", u"af", u"iso-8859-1 ltr 1252 UTF-8 af", latin1},
    {u"1", u"ar", u"utf-8 rtl 1256 Windows-1256 ar", references},
    {u"2", u"cn sg hk", u"GB2312 ltr 936 UTF-8 zh-cn", references},
    {u"3", u"hr", u"iso-8859-2 ltr 1250 Windows-1250 hr", croatian},
    {u"4", u"cs", u"iso-8859-2 ltr 1250 Windows-1250 cs", central},
    {u"5", u"da", u"iso-8859-1 ltr 1252 UTF-8 da", latin1},
    {u"6", u"nl", u"iso-8859-1 ltr 1252 UTF-8 nl", latin1},
    {u"7", u"en", u"iso-8859-1 ltr 1252 Windows-1252 en", ascii},
    {u"8", u"fr", u"iso-8859-1 ltr 1252 UTF-8 fr", latin1},
    {u"9", u"de", u"iso-8859-1 ltr 1252 UTF-8 de", latin1},
    {u"10", u"el", u"iso-8859-7 ltr 1253 UTF-8 el", references},
    {u"11", u"he iw", u"Windows-1255 rtl 1255 Windows-1255 he", references},
    {u"12", u"hu", u"iso-8859-2 ltr 1252 UTF-8 hu", latin1},
    {u"13", u"id", u"ISO-8859-1 ltr 1252 UTF-8 id", ascii},
    {u"14", u"it", u"iso-8859-1 ltr 1252 UTF-8 it", latin1},
    {u"15", u"ja", u"EUC-JP ltr 932 UTF-8 ja", references},
    {u"16", u"ko", u"euc-kr ltr 949 UTF-8 ko", references},
    {u"17", u"ms", u"iso-8859-1 ltr 1252 Windows-1252 ms", ascii},
    {u"18", u"nn no", u"iso-8859-1 ltr 1252 UTF-8 no", latin1},
    {u"19", u"pl", u"iso-8859-2 ltr 1250 UTF-8 pl", central},
    {u"20", u"pt", u"iso-8859-1 ltr 1252 UTF-8 pt", latin1},
    {u"21", u"ru", u"iso-8859-5 ltr 1251 UTF-8 ru", references},
    {u"22", u"es", u"iso-8859-1 ltr 1252 UTF-8 es", latin1},
    {u"23", u"sv", u"iso-8859-1 ltr 1252 UTF-8 sv", latin1},
    {u"24", u"th", u"windows-874 ltr 874 UTF-8 th", references},
    {u"25", u"tr", u"iso-8859-9 ltr 1252 UTF-8 tr", latin1},
    {u"26", u"tw", u"big5 ltr 950 big5 zh-tw", references},
};

// Makes one UTF-16 unit of each byte, which is right for ASCII keys only.
Text Widen(std::string_view key) { return {key.begin(), key.end()}; }

// No value means that the table lacks the key, while an empty text is a valid answer.
std::optional<Text> Phrase(LanguageNumber number, TextView key) {
  return std::optional<Text>(PhraseTableOf(number).Find(key));
}

}  // namespace

TEST(Tables, EachNumberAndCodeSelectsItsOwnLanguage) {
  for (const Expected& language : languages) {
    Text meta;
    for (int i = 0; i < 5; ++i)
      meta += Phrase(language.number, Widen(phraseKeys[i])).value() + u' ';
    EXPECT_EQ(Text(Trim(meta)), language.metaPhrases);
    // TakeField removes the code it returns from the front of the view, and that ends the loop.
    for (TextView codes = language.codes; !codes.empty();) {
      EXPECT_EQ(Text(LanguageOfCode(TakeField(codes, u" "))), language.number);
    }
  }
}

TEST(Tables, AnyOtherTextSelectsEnglish) {
  // Numbers are matched as text and not parsed, so "09" and " 9" are not 9. 27 is the first number
  // past the last language.
  for (const TextView number : {u"", u"09", u" 9", u"9 ", u"+9", u"27", u"-1", u"####", u"de"}) {
    EXPECT_EQ(Phrase(number, u"slangContentLanguage"), u"en");
  }
}

TEST(Tables, EveryKeyAnswersInTheCharactersOfItsTable) {
  for (const Expected& language : languages) {
    SCOPED_TRACE(testing::PrintToString(language.number));
    bool hasReferences = false;
    int empty = 0;
    for (const auto key : phraseKeys) {
      const auto text = Phrase(language.number, Widen(key));
      ASSERT_TRUE(text) << key;
      EXPECT_EQ(Phrase(language.number, LowerCased(Widen(key))), text) << key;
      for (const char16_t c : *text) {
        EXPECT_TRUE(c >= u' ' && (c <= u'~' || language.characters.allowsRaw(c))) << key;
      }
      // One reference anywhere is enough, so a table marked as having them may still hold texts
      // without any.
      hasReferences |= text->find(u"&#") != Text::npos;
      empty += text->empty();
    }
    EXPECT_EQ(hasReferences, language.characters.hasReferences);
    // The Japanese table has a single empty text, slangDear, which the exact texts below confirm.
    EXPECT_EQ(empty, language.number == u"15" ? 1 : 0);
  }
}

TEST(Tables, AMisspeltKeyAnswersOnlyWhereATableHasIt) {
  const std::tuple<Text, Text, std::vector<Text>> variants[] = {
      {u"slangConfigure", u"slangConfigure ", {u"0", u"18", u"26"}},
      {u"SLANGMAXAMOUTEXCEEDED", u"slangMaxAmountExceeded", {u"4", u"15", u"16", u"19"}},
      {u"slangTotalAmout", u"slangTotalAmount", {u"18", u"19"}},
  };
  for (const auto& [spelling, listed, expected] : variants) {
    std::vector<Text> answering;
    for (const Expected& language : languages) {
      if (const auto text = Phrase(language.number, spelling)) {
        answering.push_back(language.number);
        EXPECT_EQ(text, Phrase(language.number, listed));
      }
    }
    // The comparison covers the whole list, in the order of the languages above, so a table that
    // starts or stops answering to a misspelling fails too.
    EXPECT_EQ(answering, expected);
  }
}

TEST(Tables, NearMissesAreNoKeys) {
  // U+0141 has the low byte of "A".
  for (const TextView key : {u"", u" slangAbout", u"slangAbout ", u"slangAbou", u"slangŁbout"}) {
    // English has none of the extra spellings tested above, so a match here could come only from a
    // loose comparison.
    EXPECT_EQ(Phrase(u"7", key), std::nullopt);
  }
}

TEST(Tables, TextsComeBackExactly) {
  const std::tuple<Text, Text, Text> rows[] = {
      {u"7", u"slangResponse", u"Response:  "},
      {u"7", u"slangSpace", u" "},
      {u"7", u"slangZoomOut", u"Zoom out"},
      {u"2", u"slangSortBy", u"&#25490;&#24207;…"},
      {u"4", u"slangNetworking", u"Sí\x9Dový"},
      {u"4", u"slangAborted", u"P&#345;eruseno"},
      {u"6", u"slangFileUploaded", u"Bestand ge&uuml;pload"},
      {u"15", u"slangDear", u""},
      {u"19", u"slangFind", u"ZnajdŸ"},
  };
  // Spaces at the end count. "ZnajdŸ" is right as it stands: byte 9F is ź in Windows-1250 and Ÿ in
  // Windows-1252.
  for (const auto& [number, key, text] : rows) EXPECT_EQ(Phrase(number, key), text);
}

}  // namespace zelmora
