#pragma once

#include "component/text/Text.h"

namespace zelmora {

// Fields separated by "|", none of them escaped.
using ConfigResult = Text;

// Stands for a configuration that cannot be used, or for a folder that does not exist.
inline constexpr TextView ConfigMarker = u"####";

inline ConfigResult FailedConfig(TextView notice) {
  return Text(ConfigMarker) + u'|' + Text(notice);
}

inline ConfigResult UsableConfig(const Text& DefaultLanguage, const Text& FilesInPath,
                                 const Text& FilesOutPath) {
  return DefaultLanguage + u"||" + FilesInPath + u'|' + FilesOutPath;
}

struct ConfigHead {
  TextView siteDefault;  // The marker after a failure.
  TextView notice;
};

constexpr ConfigHead HeadOf(TextView result) {
  return {.siteDefault = TakeField(result, u"|"), .notice = TakeField(result, u"|")};
}

}  // namespace zelmora
