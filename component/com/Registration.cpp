#include "component/com/Registration.h"

#include <memory>

#include "component/com/Classes.h"
#include "component/com/Module.h"

namespace zelmora {
namespace {

// A server may have both DLLs registered, for 32- and 64-bit application pools. Each bitness has
// class and interface keys of its own; the programmatic identifiers and the type library's key
// are shared, the library with a subkey for each bitness.
constexpr bool is64Bit = sizeof(void*) == 8;
constexpr REGSAM otherView = is64Bit ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
constexpr TextView ownPlatform = is64Bit ? u"win64" : u"win32";
constexpr TextView otherPlatform = is64Bit ? u"win32" : u"win64";

using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&RegCloseKey)>;

Text GuidText(REFGUID guid) {
  wchar_t text[39];
  StringFromGUID2(guid, text, std::size(text));
  return Text(View(text));
}

Text ClassKey(const ComClass& comClass) { return u"CLSID\\" + GuidText(comClass.clsid); }
Text InterfaceKey(const ComClass& comClass) {
  return u"Interface\\" + GuidText(comClass.defaultInterface);
}
Text LibraryKey() { return u"TypeLib\\" + GuidText(LIBID_ZelmoraTranslate); }
Text LibraryKey(TextView platform) { return LibraryKey() + u"\\1.0\\0\\" + Text(platform); }

// Null if the key does not exist.
Key Open(const Text& key, REGSAM access) {
  HKEY opened;
  const LSTATUS status = RegOpenKeyExW(HKEY_CLASSES_ROOT, Wide(key.c_str()), 0, access, &opened);
  if (status == ERROR_FILE_NOT_FOUND) return {nullptr, RegCloseKey};
  Check(HRESULT_FROM_WIN32(status), u"Opening the registry key", key);
  return {opened, RegCloseKey};
}

bool Exists(const Text& key, REGSAM view = 0) { return Open(key, KEY_READ | view) != nullptr; }

void SetValue(const Text& key, const wchar_t* name, const Text& value) {
  const LSTATUS status = RegSetKeyValueW(HKEY_CLASSES_ROOT, Wide(key.c_str()), name, REG_SZ,
                                         value.c_str(), (value.size() + 1) * sizeof(char16_t));
  Check(HRESULT_FROM_WIN32(status), u"Writing the registry key", key);
}

void DeleteKey(const Text& key, REGSAM view = 0) {
  const Key opened = Open(key, DELETE | KEY_READ | KEY_WRITE | view);
  if (!opened) return;
  LSTATUS status = RegDeleteTreeW(opened.get(), nullptr);
  if (status == ERROR_SUCCESS) {
    status = RegDeleteKeyExW(HKEY_CLASSES_ROOT, Wide(key.c_str()), view, 0);
  }
  Check(HRESULT_FROM_WIN32(status), u"Deleting the registry key", key);
}

}  // namespace

void RegisterServer() {
  Text path = ModulePath();
  for (const ComClass& comClass : classes) {
    const Text progId(comClass.progId);
    const Text key = ClassKey(comClass);
    SetValue(key, nullptr, progId);
    SetValue(key + u"\\InprocServer32", nullptr, path);
    SetValue(key + u"\\InprocServer32", L"ThreadingModel", u"Apartment");
    SetValue(key + u"\\ProgID", nullptr, progId);
    SetValue(key + u"\\TypeLib", nullptr, GuidText(LIBID_ZelmoraTranslate));
    SetValue(progId, nullptr, progId);
    SetValue(progId + u"\\CLSID", nullptr, GuidText(comClass.clsid));
  }
  Check(RegisterTypeLib(LoadOwnTypeLibrary().Get(), Wide(path.data()), nullptr),
        u"Registering the type library");
}

// Takes away only what the other bitness's DLL, if it is registered, does not need.
void UnregisterServer() {
  const bool otherRemains = Exists(LibraryKey(otherPlatform));
  for (const ComClass& comClass : classes) {
    DeleteKey(ClassKey(comClass));
    if (!Exists(ClassKey(comClass), otherView)) DeleteKey(Text(comClass.progId));
    DeleteKey(InterfaceKey(comClass));
    // Registering the library may have entered the interfaces in both views.
    if (!otherRemains) DeleteKey(InterfaceKey(comClass), otherView);
  }
  DeleteKey(otherRemains ? LibraryKey(ownPlatform) : LibraryKey());
}

}  // namespace zelmora
