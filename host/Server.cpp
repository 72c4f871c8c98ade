#include "host/AspObject.h"
#include "host/LateBinding.h"

namespace zelmora::host {
namespace {

class Server final : public AspObject<IServer, IID_IServer> {
 public:
  using AspObject::AspObject;

  STDMETHODIMP CreateObject(BSTR progId, IDispatch** result) override {
    return Serve(u"Server.CreateObject", [&] {
      ComPtr<IDispatch> object = CreateByProgId(Text(ViewOf(progId)));
      if (const auto hook = FindMember(object.Get(), u"OnStartPage")) {
        CallMember(object.Get(), *hook, {Variant(NewScriptingContext(exchange_))});
      }
      exchange_->pageObjects.push_back(object);
      *result = object.Detach();
    });
  }

  NOT_IMPLEMENTED(get_ScriptTimeout, LONG*)
  NOT_IMPLEMENTED(put_ScriptTimeout, LONG)
  NOT_IMPLEMENTED(HTMLEncode, BSTR, BSTR*)
  NOT_IMPLEMENTED(MapPath, BSTR, BSTR*)
  NOT_IMPLEMENTED(URLEncode, BSTR, BSTR*)
  NOT_IMPLEMENTED(URLPathEncode, BSTR, BSTR*)
  NOT_IMPLEMENTED(Execute, BSTR)
  NOT_IMPLEMENTED(Transfer, BSTR)
  NOT_IMPLEMENTED(GetLastError, IASPError**)

 private:
  std::vector<ScriptMember> Members() override {
    return {{1, u"CreateObject", ObjectByName(this, &IServer::CreateObject)}};
  }
};

}  // namespace

ComPtr<IServer> NewServer(SharedExchange exchange) { return Make<Server>(exchange); }

void EndPage(Exchange& exchange) {
  for (const auto& object : std::exchange(exchange.pageObjects, {})) {
    if (const auto hook = FindMember(object.Get(), u"OnEndPage")) CallMember(object.Get(), *hook);
  }
}

}  // namespace zelmora::host
