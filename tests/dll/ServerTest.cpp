/*
 * Tests the DLL as a COM server: its registry entries, when it may unload, the requests it refuses
 * and its dispatch interface. The exports are called directly on the loaded module, so a test that
 * uses them must hold an object or otherwise keep the DLL in the process. The registration test
 * removes the entries that the other tests need to create objects, and puts them back before it
 * ends.
 */
#include <span>

#include "tests/dll/DllTest.h"

namespace zelmora {
namespace {

using ServerTest = DllTest;

HRESULT CallExport(HMODULE dll, const char* name) {
  // The step through void* avoids a direct cast between unlike function types. The name must be an
  // export without parameters that returns an HRESULT.
  return reinterpret_cast<HRESULT(WINAPI*)()>(reinterpret_cast<void*>(GetProcAddress(dll, name)))();
}

Text KeyOf(const Text& parent, REFGUID guid) {
  // 38 characters of GUID with its braces, and the final NUL.
  wchar_t text[39];
  StringFromGUID2(guid, text, std::size(text));
  return parent + u'\\' + Text(View(text));
}

// Nothing if the key does not exist.
std::optional<Text> Registered(const Text& key, const wchar_t* name = nullptr, REGSAM view = 0) {
  // Zeroed, so that a key without the value gives an empty text, which is distinct from no key at
  // all. A null `name` reads the key's default value.
  wchar_t value[MAX_PATH]{};
  DWORD size = sizeof value;
  HKEY opened;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, Wide(key.c_str()), 0, KEY_READ | view, &opened)) return {};
  RegGetValueW(opened, nullptr, name, RRF_RT_REG_SZ, nullptr, value, &size);
  RegCloseKey(opened);
  return Text(View(value));
}

}  // namespace

TEST_F(ServerTest, UnregisteringRemovesWhatRegisteringEnters) {
  // Once unregistered, the class cannot be created again, and LoadedDll needs the module in memory
  // for the registering call.
  const auto keepsTheDllLoaded = NewLanguage();
  // The DLL of the other bitness may be registered too, and keep the identifiers that both use.
  const REGSAM otherView = sizeof(void*) == 8 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
  const bool otherRegistered = Registered(KeyOf(u"CLSID", CLSID_Language), nullptr, otherView) &&
                               Registered(KeyOf(u"CLSID", CLSID_DomainCheck), nullptr, otherView);
  const Text shared[] = {u"ZelmoraTranslate.Language", u"ZelmoraTranslate.DomainCheck"};
  const Text own[] = {KeyOf(u"CLSID", CLSID_Language), KeyOf(u"CLSID", CLSID_DomainCheck),
                      KeyOf(u"Interface", IID__Language), KeyOf(u"Interface", IID__DomainCheck),
                      KeyOf(u"TypeLib", LIBID_ZelmoraTranslate) + u"\\1.0\\0\\" +
                          (sizeof(void*) == 8 ? u"win64" : u"win32")};
  EXPECT_EQ(CallExport(LoadedDll(), "DllUnregisterServer"), S_OK);
  // The second call finds nothing left to remove and must still succeed.
  EXPECT_EQ(CallExport(LoadedDll(), "DllUnregisterServer"), S_OK);
  for (const Text& key : own) EXPECT_EQ(Registered(key), std::nullopt);
  for (const Text& key : shared) EXPECT_EQ(Registered(key).has_value(), otherRegistered);
  // While the shared names remain, the lookup gets as far as the missing class. Without them the
  // name itself is unknown, which is a different error.
  EXPECT_EQ(FailureOf(NewLanguage).number,
            otherRegistered ? REGDB_E_CLASSNOTREG : CO_E_CLASSSTRING);

  // A failed EXPECT above does not end the test, so the registration is still restored here. If
  // this call fails, the checks below have no meaning.
  ASSERT_EQ(CallExport(LoadedDll(), "DllRegisterServer"), S_OK);
  for (const auto& keys : {std::span<const Text>(own), std::span<const Text>(shared)}) {
    for (const Text& key : keys) EXPECT_TRUE(Registered(key)) << testing::PrintToString(key);
  }
  for (const Text& key : {own[0], own[1]}) {
    EXPECT_EQ(Registered(key + u"\\InprocServer32", L"ThreadingModel"), u"Apartment");
  }
  EXPECT_TRUE(NewLanguage() && NewDomainCheck());
}

TEST_F(ServerTest, MayUnloadOnlyWithoutObjectsAndLocks) {
  const auto canUnload = [] { return CallExport(LoadedDll(), "DllCanUnloadNow") == S_OK; };
  // The factory is released when the lambda returns, so what keeps the DLL loaded afterwards is
  // the lock. Unlocking goes through a newly fetched factory, so the count cannot belong to a
  // single one.
  const auto lock = [](BOOL locked) {
    ComPtr<IClassFactory> factory;
    Check(
        CoGetClassObject(CLSID_DomainCheck, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(&factory)),
        u"Getting the factory");
    factory->LockServer(locked);
  };
  auto language = StartedLanguage(Request());
  EXPECT_FALSE(canUnload());
  language.Reset();
  EXPECT_TRUE(canUnload());
  lock(TRUE);
  EXPECT_FALSE(canUnload());
  lock(FALSE);
  EXPECT_TRUE(canUnload());
}

TEST_F(ServerTest, RefusesWhatItDoesNotOffer) {
  const auto language = NewLanguage();
  ComPtr<IUnknown> object;
  // COM requires an aggregating caller to ask for IUnknown. Doing so here leaves the outer object
  // as the reason for the refusal.
  EXPECT_EQ(
      CoCreateInstance(CLSID_Language, language.Get(), CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&object)),
      CLASS_E_NOAGGREGATION);
  EXPECT_EQ(
      CoCreateInstance(CLSID_Language, nullptr, CLSCTX_INPROC_SERVER, IID__DomainCheck, &object),
      E_NOINTERFACE);

  IScriptingContext* context = nullptr;
  EXPECT_EQ(language->OnStartPage(nullptr), E_POINTER);
  EXPECT_EQ(language->OnStartPage(&context), E_POINTER);
  // Any COM interface begins with QueryInterface, so the DLL can ask this object for the scripting
  // context and be told that it has none.
  context = reinterpret_cast<IScriptingContext*>(language.Get());
  EXPECT_EQ(language->OnStartPage(&context), E_NOINTERFACE);
  EXPECT_EQ(language->Tran(nullptr, nullptr), E_POINTER);
}

TEST_F(ServerTest, ObjectsAreIndependent) {
  const auto french = StartedLanguage(Request({{u"HTTP_ACCEPT_LANGUAGE", u"fr"}}));
  // Another object starts and ends a page on the same thread, which must not change the French
  // one.
  StartedLanguage(Request())->OnEndPage();
  EXPECT_EQ(Tran(french, u"slangContentLanguage"), u"fr");
}

TEST_F(ServerTest, TakesNamedArguments) {
  const auto check = NewDomainCheck();
  const wchar_t* names[] = {L"ConfigSettings", L"strHost", L"request"};
  DISPID ids[3];
  ASSERT_EQ(check->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(names), 3, 0, ids), S_OK);
  // Named arguments come first, in the order of the identifiers from ids + 1: strHost, then
  // request. The page stands last and, being unnamed, fills the first parameter.
  Variant values[] = {Variant(TextView(u"host")), Variant(ComPtr<IDispatch>()), Variant(page)};
  DISPPARAMS arguments{values, ids + 1, 3, 2};
  Variant result;
  const auto invoke = [&] {
    return check->Invoke(ids[0], IID_NULL, 0, DISPATCH_METHOD, &arguments, &result, nullptr,
                         nullptr);
  };
  ASSERT_EQ(invoke(), S_OK);
  EXPECT_TRUE(ViewOf(result.bstrVal).starts_with(u"9||"));
  // Both names now point to strHost, so request is left without a value.
  ids[2] = ids[1];
  EXPECT_EQ(invoke(), DISP_E_PARAMNOTFOUND);
}

}  // namespace zelmora
