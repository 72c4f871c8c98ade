/*
 * Exposes DomainCheck to COM in two ways that end in the same logic: directly through the
 * interface's methods, and for scripts through Invoke, which binds the arguments by the member
 * table and passes them to Call.
 */
#include "component/DomainCheck.h"
#include "component/com/Classes.h"
#include "component/com/PageObject.h"

namespace zelmora {
namespace {

// The order of the parameter names sets the positions that Call reads.
constexpr Member members[] = {
    {ID_HOME, DISPATCH_PROPERTYGET, u"Home"},
    {ID_RELATIVE_OUT, DISPATCH_PROPERTYGET, u"RelativeOut"},
    onStartPage,
    onEndPage,
    {ID_CONFIG_SETTINGS,
     DISPATCH_METHOD,
     u"ConfigSettings",
     {u"PathTranslated", u"strHost", u"Request"}},
};

class DomainCheckObject final
    : public PageObject<DomainCheck, _DomainCheck, IID__DomainCheck, members> {
  STDMETHODIMP get_Home(BSTR* result) override {
    return GuardedText(result, [&] { return Bstr(logic_.Home()); });
  }

  STDMETHODIMP get_RelativeOut(BSTR* result) override {
    return GuardedText(result, [&] { return Bstr(logic_.RelativeOut()); });
  }

  STDMETHODIMP ConfigSettings(BSTR* PathTranslated, BSTR* strHost, IDispatch** Request,
                              BSTR* result) override {
    // A null pointer among the three arguments fails the call, and the result then stays null.
    return GuardedText(result, [&] {
      return Bstr(logic_.ConfigSettings(ViewOf(Required(PathTranslated)), ViewOf(Required(strHost)),
                                        Required(Request)));
    });
  }

  Bstr Call(DISPID id, Arguments& arguments) override {
    if (id == ID_HOME) return Bstr(logic_.Home());
    if (id == ID_RELATIVE_OUT) return Bstr(logic_.RelativeOut());
    // Invoke admits only ids from the table and PageObject handles the page hooks, so
    // ConfigSettings is what remains. The pointer from ObjectAt holds its object until the whole
    // statement ends.
    return Bstr(logic_.ConfigSettings(arguments.TextAt(0), arguments.TextAt(1),
                                      arguments.ObjectAt(2).Get()));
  }
};

}  // namespace

ComPtr<IDispatch> CreateDomainCheck() { return Make<DomainCheckObject>(); }

}  // namespace zelmora
