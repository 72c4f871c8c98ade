#pragma once

#include <optional>

#include "component/text/Text.h"

namespace zelmora {

// What a site's configuration file says. The folders are relative to the page's folder and end in
// a backslash.
struct SiteConfigFile {
  Text DefaultLanguage;
  std::optional<Text> filesIn;
  std::optional<Text> filesOut;
};

SiteConfigFile ParseSiteConfigFile(TextView text);

}  // namespace zelmora
