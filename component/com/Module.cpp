/*
 * Finds the DLL's own file and loads the type library from it.
 */
#include "component/com/Module.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace zelmora {

Text ModulePath() {
  Text path(UNICODE_STRING_MAX_CHARS + 1, 0);
  // The address of __ImageBase is the DLL's module handle; a null handle would give the path of
  // the host program instead.
  const DWORD length =
      GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), Wide(path.data()), path.size());
  if (length == 0) ThrowLastError(u"Finding the DLL's path");
  path.resize(length);
  return path;
}

ComPtr<ITypeLib> LoadOwnTypeLibrary() {
  const Text path = ModulePath();
  ComPtr<ITypeLib> library;
  Check(LoadTypeLibEx(Wide(path.c_str()), REGKIND_NONE, &library), u"Loading the type library of",
        path);
  return library;
}

}  // namespace zelmora
