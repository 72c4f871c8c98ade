/*
 * Checks what is read from a site's config file, including badly formed ones.
 */
#include <gtest/gtest.h>

#include "component/text/SiteConfigFile.h"

namespace zelmora {

// The first occurrence of a key counts, even inside OLD_FILESIN. Folders get backslashes and one
// at the end, so an unquoted value, read as empty, gives "\", while a missing key gives no value.
// Without a closing quote, the text runs to the end.
TEST(SiteConfigFile, TakesTheQuotedTextAfterEachKey) {
  const std::pair<Text, SiteConfigFile> cases[] = {
      {u"", {u"", {}, {}}},
      {u"filesout: \"Out\\\" Dravo_Language\r\n\" 9\t \" FILESIN=\"/files/in\"",
       {u"9\t", u"\\files\\in\\", u"Out\\"}},
      {u"OLD_FILESIN=\"archive\"\r\nFILESIN=\"in\"", {u"", u"archive\\", {}}},
      {u"FILESIN=\" to the\r\nend ", {u"", u"to the\r\nend\\", {}}},
      {u"DRAVO_LANGUAGE=9 FILESOUT=out", {u"", {}, u"\\"}},
      // Letters whose capitals are longer must not move the search.
      {u"ßßßßßßßßßßßßßßßßßßßßﬁDRAVO_LANGUAGE\"en\"", {u"en", {}, {}}},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(testing::PrintToString(text));
    const SiteConfigFile site = ParseSiteConfigFile(text);
    EXPECT_EQ(site.DefaultLanguage, expected.DefaultLanguage);
    EXPECT_EQ(site.filesIn, expected.filesIn);
    EXPECT_EQ(site.filesOut, expected.filesOut);
  }
}

}  // namespace zelmora
