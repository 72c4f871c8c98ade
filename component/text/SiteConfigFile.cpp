#include "component/text/SiteConfigFile.h"

namespace zelmora {
namespace {

// The file has no syntax of its own, so that it can be a script include as well: a key counts
// wherever it first stands, even inside another word, and its value is the next quoted text.
std::optional<TextView> ValueOf(TextView key, TextView text) {
  const auto found = std::search(text.begin(), text.end(), key.begin(), key.end(), SameLetter);
  if (found == text.end()) return std::nullopt;
  TextView rest(found, text.end());
  TakeField(rest, u"\"");
  return Trim(TakeField(rest, u"\""));
}

std::optional<Text> FolderOf(TextView key, TextView text) {
  const auto value = ValueOf(key, text);
  if (!value) return std::nullopt;
  return WithFinalBackslash(WithBackslashes(*value));
}

}  // namespace

SiteConfigFile ParseSiteConfigFile(TextView text) {
  return {.DefaultLanguage = Text(ValueOf(u"DRAVO_LANGUAGE", text).value_or(u"")),
          .filesIn = FolderOf(u"FILESIN", text),
          .filesOut = FolderOf(u"FILESOUT", text)};
}

}  // namespace zelmora
