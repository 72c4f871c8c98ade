/*
 * Gives the DLL tests their fixture, the notices they expect and short ways to call the component.
 * A test gets an exchange from Site, starts an object on it, calls the object, and then looks at
 * the returned text or at the body and cookies that the exchange collected. FailureOf turns a
 * thrown Failure back into a value, so that a test can compare its number and description.
 */
#pragma once

#include <gtest/gtest.h>

#include "tests/dll/Site.h"

namespace zelmora {

// The notices are spelt out, so that a slip in the component's copy shows.
inline const Text redCell =
    u"<table bgcolor=#FFFFFF border=0 cellpadding=5><tr><td><font color=#FF3333>";
// Initialised from redCell, so it has to stay below it.
inline const Text missingIni =
    redCell +
    u"Missing INI File or Setting.<BR>Be sure you have the proper CONFIGPATH "
    u"setting in ZelmoraTranslate.ini</font></td></tr></table><BR>";
inline const Text invalidPath =
    redCell +
    u"CONFIGPATH setting in ZelmoraTranslate.ini does not point to a valid "
    u"file.</font></td></tr></table><BR>";
inline const Text noLanguage = u"<font color=#FF3333>No language set.</font><BR>";

// Each test has its own apartment, at whose end COM unloads the DLL.
class DllTest : public testing::Test, public Site {
  // As a member of the base fixture it outlives the COM pointers that derived fixtures hold, so
  // those are released while COM is still running.
  host::Apartment apartment_;
};

inline ComPtr<_Language> NewLanguage() {
  return host::CreateByProgId<_Language>(u"ZelmoraTranslate.Language");
}

inline ComPtr<_DomainCheck> NewDomainCheck() {
  return host::CreateByProgId<_DomainCheck>(u"ZelmoraTranslate.DomainCheck");
}

// Null when the DLL is not loaded. The handle adds no reference, so asking does not keep the DLL
// in memory.
inline HMODULE LoadedDll() { return GetModuleHandleW(L"ZelmoraTranslate.dll"); }

// The helpers below call through the function table, and throw what the DLL reports.

void Start(const auto& object, const host::SharedExchange& exchange) {
  CheckCall(object->OnStartPage(host::NewScriptingContext(exchange).GetAddressOf()), u"Start");
}

inline ComPtr<_Language> StartedLanguage(const host::SharedExchange& exchange) {
  const auto language = NewLanguage();
  Start(language, exchange);
  return language;
}

inline Text Tran(const ComPtr<_Language>& language, TextView key) {
  // Tran takes the address of a BSTR, so it gets a plain copy of the pointer while `owner` keeps
  // the string alive.
  const Bstr owner(key);
  BSTR argument = owner.Get();
  Bstr text;
  CheckCall(language->Tran(&argument, text.Put()), u"Tran");
  return Text(text.View());
}

inline Text LanguageServed(const host::SharedExchange& exchange) {
  return Tran(StartedLanguage(exchange), u"slangContentLanguage");
}

// Host and request are passed as null, so the result rests on the page path and the files.
inline Text ConfigSettings(const ComPtr<_DomainCheck>& check, TextView page) {
  const Bstr owner(page);
  BSTR path = owner.Get(), noHost = nullptr;
  IDispatch* noRequest = nullptr;
  Bstr result;
  CheckCall(check->ConfigSettings(&path, &noHost, &noRequest, result.Put()), u"ConfigSettings");
  return Text(result.View());
}

inline Text CookieOf(const host::SharedExchange& exchange) {
  // Both at() calls throw std::out_of_range if the cookie or its key was not set, and FailureOf
  // does not catch that.
  return exchange->cookies.at(u"DravoBiz").keys.at(u"Language");
}

// S_OK with an empty description means that the action threw nothing. Exceptions of other types
// pass through.
Failure FailureOf(auto action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure;
  }
  return {S_OK, u""};
}

inline testing::AssertionResult Holds(const Text& text, const Text& part) {
  if (text.find(part) != Text::npos) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << testing::PrintToString(text) << " lacks " << testing::PrintToString(part);
}

using Handle = std::unique_ptr<void, decltype(&CloseHandle)>;

inline Handle Open(const Text& path, DWORD access, DWORD sharing) {
  const HANDLE file =
      CreateFileW(Wide(path.c_str()), access, sharing, nullptr, OPEN_EXISTING, 0, nullptr);
  // CreateFileW reports failure as INVALID_HANDLE_VALUE, which is not null, so it must be caught
  // before unique_ptr takes it for a handle to close.
  if (file == INVALID_HANDLE_VALUE) ThrowLastError(u"Opening", path);
  return {file, CloseHandle};
}

}  // namespace zelmora
