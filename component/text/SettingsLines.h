#pragma once

#include <optional>

#include "component/text/Text.h"

namespace zelmora {

// The value of the last CONFIGPATH line of the settings file. A line feed alone ends no line.
std::optional<TextView> FindConfigPath(TextView settings);

}  // namespace zelmora
