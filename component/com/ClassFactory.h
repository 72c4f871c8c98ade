/*
 * Creates objects of one entry in the class table, and counts itself and its server locks in
 * moduleUses so that the DLL stays loaded.
 */
#pragma once

#include "component/com/Boundary.h"
#include "component/com/Classes.h"
#include "component/com/ComObject.h"
#include "component/com/Module.h"

namespace zelmora {

class ClassFactory final : public ComObject<IClassFactory, IID_IClassFactory> {
 public:
  explicit ClassFactory(const ComClass& comClass) : class_(comClass) {}

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    return Guarded([&] {
      void*& result = Result(object);
      // The temporary pointer holds the new object during the query, so a request for an
      // unsupported interface frees it again.
      Check(outer ? CLASS_E_NOAGGREGATION : class_.create().CopyTo(iid, &result), u"Creating",
            class_.progId);
    });
  }

  STDMETHODIMP LockServer(BOOL lock) override {
    moduleUses += lock ? 1 : -1;
    return S_OK;
  }

 private:
  ModuleUse moduleUse_;
  const ComClass& class_;
};

}  // namespace zelmora
