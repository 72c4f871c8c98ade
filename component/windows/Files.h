#pragma once

#include <optional>

#include "component/text/Text.h"

namespace zelmora {

// The whole file, read in the system's code page. Nothing if there is no normal file at the path:
// a folder, a hidden or system file and a malformed path all count as missing.
std::optional<Text> ReadNormalFile(const Text& path);

// The root of a drive does not count as a folder.
bool FolderExists(const Text& path);

}  // namespace zelmora
