/*
 * Joins a plain logic class to COM. A script asks GetIDsOfNames for an id and passes it to Invoke,
 * which finds the member, binds the arguments and runs Dispatch under Guarded. Dispatch serves the
 * page hooks itself and leaves the other ids to the derived class's Call. Callers that know the
 * interface skip all this and use its methods directly.
 */
#pragma once

#include "component/com/Boundary.h"
#include "component/com/ComObject.h"
#include "component/com/Dispatch.h"
#include "component/com/Interfaces.h"
#include "component/com/MemberIds.h"
#include "component/com/Module.h"

namespace zelmora {

inline constexpr Member onStartPage{
    ID_ON_START_PAGE, DISPATCH_METHOD, u"OnStartPage", {u"MyScriptingContext"}};
inline constexpr Member onEndPage{ID_ON_END_PAGE, DISPATCH_METHOD, u"OnEndPage"};

// What the two classes share: IDispatch and the page hooks, in front of the class's `Logic`.
template <class Logic, class Interface, const IID& iid, const auto& members>
class PageObject : public ComObject<Interface, iid> {
 public:
  STDMETHODIMP OnStartPage(IScriptingContext** MyScriptingContext) override {
    return Guarded([&] { logic_.OnStartPage(Required(MyScriptingContext)); });
  }

  STDMETHODIMP OnEndPage() override {
    // Runs outside Guarded, so the OnEndPage of a Logic must not throw; both classes declare it
    // noexcept.
    logic_.OnEndPage();
    return S_OK;
  }

  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    return Guarded([&] { Result(count) = 1; });
  }

  STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
    return Guarded([&] {
      auto& result = Result(info);
      // One type description is offered, so any index but 0 is refused before the library is
      // loaded.
      Check(index == 0 ? LoadOwnTypeLibrary()->GetTypeInfoOfGuid(iid, &result) : DISP_E_BADINDEX,
            u"Getting the type information");
    });
  }

  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    // FindIds reads names[0] and writes to ids without checks of its own.
    if (!names || !count || !ids) return E_INVALIDARG;
    return FindIds(members, {names, count}, ids);
  }

  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD kinds, DISPPARAMS* given, VARIANT* result,
                      EXCEPINFO* exception, UINT*) override {
    const auto member = std::ranges::find(members, id, &Member::id);
    // kinds is a set of flags, and a caller may ask for a method and a property at once, so one
    // common bit is enough.
    if (member == std::end(members) || !(member->kind & kinds)) return DISP_E_MEMBERNOTFOUND;
    Arguments arguments;
    const HRESULT bound = given ? arguments.Bind(*member, *given) : E_POINTER;
    // Binding errors go back as they are; only failures of the call itself reach ForScript.
    if (FAILED(bound)) return bound;
    const HRESULT outcome = Guarded([&] {
      Variant value = Dispatch(id, arguments);
      // Reached only after success. A caller that wants no value passes null.
      if (result) *result = value.Detach();
    });
    return ForScript(outcome, exception);
  }

 protected:
  // The members other than the page hooks. They all give a text.
  virtual Bstr Call(DISPID id, Arguments& arguments) = 0;

  ModuleUse moduleUse_;  // First, so that it goes last.
  Logic logic_;

 private:
  Variant Dispatch(DISPID id, Arguments& arguments) {
    switch (id) {
      case ID_ON_START_PAGE:
        // The temporary pointer keeps the context alive until OnStartPage returns.
        logic_.OnStartPage(arguments.ObjectAt(0).Get());
        return {};
      case ID_ON_END_PAGE:
        logic_.OnEndPage();
        return {};
      default:
        return Variant(Call(id, arguments));
    }
  }
};

}  // namespace zelmora
