#include <gtest/gtest.h>

#include "component/text/AcceptLanguage.h"

namespace zelmora {

TEST(AcceptLanguage, ChoosesWhatTheVisitorRatesHighest) {
  const std::pair<Text, Text> cases[] = {
      {u"", u""},
      // The first subtag that is a code decides, and only a whole one.
      {u"es-ar", u"22"},
      {u"en-sg", u"7"},
      {u"zh-tw", u"26"},
      {u"zh-hant-hk", u"2"},
      {u"nb_no", u"18"},
      {u"ca-es", u"22"},
      {u" xx - iw ;q=0.5", u"11"},
      {u"zh,nb,*,fil,arn,,-", u""},
      {u"xx;de", u""},
      // Quality, then order.
      {u"ja,en-us;q=0.9,en;q=0.8", u"15"},
      {u"en-gb,de;q=0.5", u"7"},
      {u"de;q=0.25, fr ; level=1; q = 0.3", u"8"},
      {u"xx,de;q=0.001", u"9"},
      {u"de;q=0.5,fr;q=0.500", u"9"},
      {u"de;q=0,fr;q=0.000", u""},
      // What cannot be read counts as 1, and no more.
      {u"de;q=0.9,fr;q=0.x", u"8"},
      {u"de;q=0.9,fr;q=", u"8"},
      {u"de;q=0.9,fr;q=-1", u"8"},
      {u"de,fr;q=99999999999999999999", u"9"},
      {Text(40'000, u',') + u"th", u"24"},
  };
  for (const auto& [header, number] : cases) {
    EXPECT_EQ(Text(PreferredLanguage(header)), number) << testing::PrintToString(header);
  }
}

}  // namespace zelmora
