#include "host/AspObject.h"

namespace zelmora::host {
namespace {

class ScriptingContext final : public AspObject<IScriptingContext, IID_IScriptingContext> {
 public:
  using AspObject::AspObject;

  STDMETHODIMP get_Request(IRequest** out) override { return Give(u"Request", NewRequest, out); }
  STDMETHODIMP get_Response(IResponse** out) override {
    return Give(u"Response", NewResponse, out);
  }
  STDMETHODIMP get_Server(IServer** out) override { return Give(u"Server", NewServer, out); }
  STDMETHODIMP get_Session(ISessionObject** out) override {
    return Give(u"Session", NewSession, out);
  }
  STDMETHODIMP get_Application(IApplicationObject** out) override {
    return Give(u"Application", NewApplication, out);
  }

 private:
  template <class Interface>
  HRESULT Give(const Text& name, ComPtr<Interface> (*create)(SharedExchange), Interface** out) {
    return Serve(name, [&] { *out = create(exchange_).Detach(); });
  }
};

}  // namespace

ComPtr<IScriptingContext> NewScriptingContext(SharedExchange exchange) {
  return Make<ScriptingContext>(exchange);
}

}  // namespace zelmora::host
