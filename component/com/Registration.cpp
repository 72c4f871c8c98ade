#include "component/com/Registration.h"

#include "component/com/Classes.h"
#include "component/com/Module.h"

namespace zelmora {
namespace {

constexpr SYSKIND platform = sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32;

Text GuidText(REFGUID guid) {
  wchar_t text[39];
  StringFromGUID2(guid, text, std::size(text));
  return Text(View(text));
}

Text ClassKey(const ComClass& comClass) { return u"CLSID\\" + GuidText(comClass.clsid); }

void SetValue(const Text& key, const wchar_t* name, const Text& value) {
  const LSTATUS status = RegSetKeyValueW(HKEY_CLASSES_ROOT, Wide(key.c_str()), name, REG_SZ,
                                         value.c_str(), (value.size() + 1) * sizeof(char16_t));
  Check(HRESULT_FROM_WIN32(status), u"Writing the registry key", key);
}

void DeleteKey(const Text& key) {
  const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, Wide(key.c_str()));
  if (status == ERROR_FILE_NOT_FOUND) return;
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

void UnregisterServer() {
  for (const ComClass& comClass : classes) {
    DeleteKey(Text(comClass.progId));
    DeleteKey(ClassKey(comClass));
  }
  Bstr path;
  if (SUCCEEDED(QueryPathOfRegTypeLib(LIBID_ZelmoraTranslate, 1, 0, LOCALE_NEUTRAL, path.Put()))) {
    Check(UnRegisterTypeLib(LIBID_ZelmoraTranslate, 1, 0, LOCALE_NEUTRAL, platform),
          u"Unregistering the type library");
  }
}

}  // namespace zelmora
