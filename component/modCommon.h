#pragma once

#include <cstdint>

#include "component/text/Text.h"

namespace zelmora::modCommon {

inline constexpr std::int32_t configPathSlot = 0;

// Ends in a backslash. Empty if Windows does not tell.
Text GetWindowsFolder();

// Reads ZelmoraTranslate.INI again. A setting that it does not give keeps the value that this
// thread last read.
Text GetIniSetting(std::int32_t index);

// Up to and including the last backslash.
constexpr TextView ParentFolderOf(TextView path) { return path.substr(0, path.rfind(u'\\') + 1); }

}  // namespace zelmora::modCommon
