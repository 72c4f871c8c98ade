/*
 * Checks how the config path is found in the text of a settings file.
 */
#include <gtest/gtest.h>

#include "component/text/SettingsLines.h"

namespace zelmora {

// A carriage return ends a line and takes one line feed with it; a line feed alone is ordinary
// text. Spaces are trimmed but tabs are not, and a later empty value still replaces an earlier
// one.
TEST(SettingsLines, GiveTheLastConfigPath) {
  const std::pair<Text, std::optional<Text>> cases[] = {
      {u"   configpath =  Conf\\Site.cfg  ", u"Conf\\Site.cfg"},
      {u"ConfigPath=a=b", u"a=b"},
      {u"CONFIGPATH=first\r\n[other]\rCONFIGPATH=second\r\nX=y\r\n", u"second"},
      {u"CONFIGPATH=first\r\nCONFIGPATH=", u""},
      {u"CONFIGPATH=a\t", u"a\t"},
      {u"CONFIG PATH=x\r\n;CONFIGPATH=x\r\nCONFIGPATH\r\n\tCONFIGPATH=x", std::nullopt},
      {u"CONFIGPATH=a\nX=y\n", u"a\nX=y\n"},
      {u"[main]\nCONFIGPATH=a\n", std::nullopt},
      {u"\r\n\nCONFIGPATH=a", std::nullopt},
      {u"CONFIGPATH" + Text(40'000, u' ') + u"=a", u"a"},
  };
  for (const auto& [settings, value] : cases) {
    EXPECT_EQ(std::optional<Text>(FindConfigPath(settings)), value)
        << testing::PrintToString(settings);
  }
}

}  // namespace zelmora
