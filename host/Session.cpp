#include "host/AspObject.h"

namespace zelmora::host {
namespace {

class Session final : public AspObject<ISessionObject, IID_ISessionObject> {
 public:
  using AspObject::AspObject;

  STDMETHODIMP put_Value(BSTR key, VARIANT value) override {
    const Text name(ViewOf(key));
    return Serve(u"Session(" + name + u")=",
                 [&] { exchange_->session[name] = TextOf(value, name); });
  }

  NOT_IMPLEMENTED(get_SessionID, BSTR*)
  NOT_IMPLEMENTED(get_Value, BSTR, VARIANT*)
  NOT_IMPLEMENTED(putref_Value, BSTR, VARIANT)
  NOT_IMPLEMENTED(get_Timeout, LONG*)
  NOT_IMPLEMENTED(put_Timeout, LONG)
  NOT_IMPLEMENTED(Abandon)
  NOT_IMPLEMENTED(get_CodePage, LONG*)
  NOT_IMPLEMENTED(put_CodePage, LONG)
  NOT_IMPLEMENTED(get_LCID, LONG*)
  NOT_IMPLEMENTED(put_LCID, LONG)
  NOT_IMPLEMENTED(get_StaticObjects, IVariantDictionary**)
  NOT_IMPLEMENTED(get_Contents, IVariantDictionary**)
};

}  // namespace

ComPtr<ISessionObject> NewSession(SharedExchange exchange) { return Make<Session>(exchange); }

}  // namespace zelmora::host
