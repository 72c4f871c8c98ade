/*
 * Provides the entry points through which COM gets class factories, asks whether the DLL may be
 * unloaded, and has it registered or unregistered.
 */
#include "component/com/ClassFactory.h"
#include "component/com/Registration.h"

using namespace zelmora;

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  return Guarded([&] {
    void*& result = Result(object);
    const auto found =
        std::ranges::find_if(classes, [&](auto& each) { return each.clsid == clsid; });
    // Only the chosen branch is evaluated, so the end iterator is not dereferenced.
    Check(found == std::end(classes) ? CLASS_E_CLASSNOTAVAILABLE
                                     : Make<ClassFactory>(*found).CopyTo(iid, &result),
          u"Getting the class factory");
  });
}

STDAPI DllCanUnloadNow() { return moduleUses == 0 ? S_OK : S_FALSE; }

STDAPI DllRegisterServer() { return Guarded(RegisterServer); }

STDAPI DllUnregisterServer() { return Guarded(UnregisterServer); }
