#pragma once

#include <optional>
#include <vector>

#include "component/windows/Variant.h"

// Uses automation objects as a script does, by name.
namespace zelmora::host {

struct Raised : EXCEPINFO {
  Raised() : EXCEPINFO{} {}
  Raised(const Raised&) = delete;
  ~Raised() {
    for (BSTR text : {bstrSource, bstrDescription, bstrHelpFile}) SysFreeString(text);
  }

  Failure ToFailure() const { return {scode, Text(ViewOf(bstrDescription))}; }
};

// Makes the thread a single-threaded apartment, as the web server's worker threads are.
struct Apartment {
  Apartment() { Check(CoInitialize(nullptr), u"Entering an apartment"); }
  Apartment(const Apartment&) = delete;
  ~Apartment() { CoUninitialize(); }
};

template <class Interface = IDispatch>
ComPtr<Interface> CreateByProgId(const Text& progId) {
  CLSID clsid;
  Check(CLSIDFromProgID(Wide(progId.c_str()), &clsid), u"Finding the class", progId);
  ComPtr<Interface> object;
  Check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&object)), u"Creating",
        progId);
  return object;
}

std::optional<DISPID> FindMember(IDispatch* object, Text name);

// The arguments stay the caller's. An error that the member raises is thrown as it is.
Variant CallMember(IDispatch* object, DISPID id, std::vector<VARIANT> arguments = {});

}  // namespace zelmora::host
