#include "component/text/SettingsLines.h"

namespace zelmora {

std::optional<TextView> FindConfigPath(TextView settings) {
  std::optional<TextView> value;
  while (!settings.empty()) {
    const TextView line = TakeField(settings, u"\r");
    if (settings.starts_with(u'\n')) settings.remove_prefix(1);
    const auto equals = line.find(u'=');
    if (equals == line.npos) continue;
    if (EqualIgnoringCase(Trim(line.substr(0, equals)), TextView(u"CONFIGPATH"))) {
      value = Trim(line.substr(equals + 1));
    }
  }
  return value;
}

}  // namespace zelmora
