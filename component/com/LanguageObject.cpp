/*
 * Exposes Language to COM, with Tran reachable both directly and through Invoke.
 */
#include "component/Language.h"
#include "component/com/Classes.h"
#include "component/com/PageObject.h"

namespace zelmora {
namespace {

constexpr Member members[] = {
    {ID_TRAN, DISPATCH_METHOD, u"Tran", {u"ValueIn"}},
    onStartPage,
    onEndPage,
};

class LanguageObject final : public PageObject<Language, _Language, IID__Language, members> {
  STDMETHODIMP Tran(BSTR* ValueIn, BSTR* result) override {
    return GuardedText(result, [&] { return logic_.Tran(ViewOf(Required(ValueIn))); });
  }

  // The id needs no check: PageObject handles the page hooks itself, and the table has no other
  // member but Tran.
  Bstr Call(DISPID, Arguments& arguments) override { return logic_.Tran(arguments.TextAt(0)); }
};

}  // namespace

ComPtr<IDispatch> CreateLanguage() { return Make<LanguageObject>(); }

}  // namespace zelmora
