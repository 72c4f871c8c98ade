#include <cstdlib>
#include <vector>

#include "component/text/AcceptLanguage.h"
#include "component/text/ConfigResult.h"
#include "component/text/SettingsLines.h"
#include "component/text/SiteConfigFile.h"

namespace zelmora {
namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

void Exercise(TextView text) {
  const Text header = LowerCased(Text(text));
  const LanguageNumber number = PreferredLanguage(header);
  Require(PreferredLanguage(header + u',' + header) == number);

  if (const auto path = FindConfigPath(text)) {
    Require(Trim(*path) == *path && path->find(u'\r') == path->npos);
  }

  const SiteConfigFile site = ParseSiteConfigFile(text);
  for (const auto& folder : {site.filesIn, site.filesOut}) {
    Require(!folder || (folder->ends_with(u'\\') && folder->find_first_of(u"/\"") == Text::npos));
  }
  Require(site.DefaultLanguage.starts_with(
      HeadOf(UsableConfig(site.DefaultLanguage, u"", u"")).siteDefault));

  TextView key = text;
  const PhraseTable table = PhraseTableOf(TakeField(key, u":"));
  Require(table.Find(key) == table.Find(LowerCased(Text(key))));
}

}  // namespace
}  // namespace zelmora

// A character for each byte finds the keywords soonest; two bytes for each reach all of UTF-16.
// Vectors have no terminator that could hide a read past the end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<char16_t> narrow(data, data + size);
  std::vector<char16_t> wide(size / 2);
  for (std::size_t i = 0; i < wide.size(); ++i) wide[i] = data[2 * i] | data[2 * i + 1] << 8;
  zelmora::Exercise({narrow.data(), narrow.size()});
  zelmora::Exercise({wide.data(), wide.size()});
  return 0;
}
