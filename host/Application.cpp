#include "host/AspObject.h"

namespace zelmora::host {
namespace {

// The component holds it and never calls it.
class Application final : public AspObject<IApplicationObject, IID_IApplicationObject> {
 public:
  using AspObject::AspObject;

  NOT_IMPLEMENTED(get_Value, BSTR, VARIANT*)
  NOT_IMPLEMENTED(put_Value, BSTR, VARIANT)
  NOT_IMPLEMENTED(putref_Value, BSTR, VARIANT)
  NOT_IMPLEMENTED(Lock)
  NOT_IMPLEMENTED(UnLock)
  NOT_IMPLEMENTED(get_StaticObjects, IVariantDictionary**)
  NOT_IMPLEMENTED(get_Contents, IVariantDictionary**)
};

}  // namespace

ComPtr<IApplicationObject> NewApplication(SharedExchange exchange) {
  return Make<Application>(exchange);
}

}  // namespace zelmora::host
