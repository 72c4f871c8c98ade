#pragma once

#include <atomic>

#include "component/windows/Variant.h"

namespace zelmora {

// Live objects and server locks. The DLL may be unloaded when there are none.
inline std::atomic<long> moduleUses = 0;

struct ModuleUse {
  ModuleUse() { ++moduleUses; }
  ModuleUse(const ModuleUse&) = delete;
  ~ModuleUse() { --moduleUses; }
};

Text ModulePath();

// The DLL's own copy, whatever the registry says.
ComPtr<ITypeLib> LoadOwnTypeLibrary();

}  // namespace zelmora
