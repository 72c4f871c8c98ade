/*
 * Lists the classes that the DLL offers; class lookup, object creation and registration all work
 * from this one table.
 */
#pragma once

#include "component/com/Interfaces.h"
#include "component/windows/Variant.h"

namespace zelmora {

struct ComClass {
  const CLSID& clsid;
  const IID& defaultInterface;
  TextView progId;
  // The returned pointer already holds a reference.
  ComPtr<IDispatch> (*create)();
};

ComPtr<IDispatch> CreateLanguage();
ComPtr<IDispatch> CreateDomainCheck();

inline constexpr ComClass classes[] = {
    {CLSID_Language, IID__Language, u"ZelmoraTranslate.Language", CreateLanguage},
    {CLSID_DomainCheck, IID__DomainCheck, u"ZelmoraTranslate.DomainCheck", CreateDomainCheck},
};

}  // namespace zelmora
