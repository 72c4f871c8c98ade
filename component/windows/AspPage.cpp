#include "component/windows/AspPage.h"

namespace zelmora {
namespace {

// One use of the host: names it in any failure, and refuses an object that the host did not give.
struct HostCall {
  TextView action;
  TextView subject = {};

  template <class Object, class Method, class... Arguments>
  void operator()(ComPtr<Object> object, Method method, Arguments&&... arguments) const {
    if (!object) ThrowFailure(E_POINTER, action, subject);
    SetErrorInfo(0, nullptr);  // An earlier failure's reason must not pass for this one's.
    CheckCall((object.Get()->*method)(arguments...), action, subject);
  }

  template <class Owner>
  Variant Item(const ComPtr<Owner>& owner,
               HRESULT (WINAPI Owner::*getCollection)(IRequestDictionary**)) const {
    ComPtr<IRequestDictionary> collection;
    (*this)(owner, getCollection, collection.GetAddressOf());
    Variant item;
    (*this)(collection, &IRequestDictionary::get_Item, Variant(subject), &item);
    return item;
  }

  template <class Interface>
  ComPtr<Interface> As(const Variant& item, REFIID iid) const {
    return Query<Interface>(ObjectOf(item, subject).Get(), iid, action);
  }
};

}  // namespace

void AspPage::Bind(IUnknown* scriptingContext) {
  const auto context = Query<IScriptingContext>(scriptingContext, IID_IScriptingContext,
                                                u"Getting the page's ScriptingContext");
  const auto keep = [&]<class T>(ComPtr<T>& field, auto getter, TextView name) {
    ComPtr<T> object;
    HostCall{u"Getting the page's", name}(context, getter, object.GetAddressOf());
    field = std::move(object);
  };
  keep(objSession, &IScriptingContext::get_Session, u"Session");
  keep(objApplication, &IScriptingContext::get_Application, u"Application");
  keep(objRequest, &IScriptingContext::get_Request, u"Request");
  keep(objResponse, &IScriptingContext::get_Response, u"Response");
  keep(objServer, &IScriptingContext::get_Server, u"Server");
}

void AspPage::Release() noexcept {
  objSession.Reset();
  objApplication.Reset();
  objRequest.Reset();
  objResponse.Reset();
  objServer.Reset();
}

Text AspPage::QueryString(TextView name) const {
  const HostCall call{u"Reading Request.QueryString", name};
  return TextOf(call.Item(objRequest, &IRequest::get_QueryString), name);
}

Text AspPage::ServerVariable(TextView name) const {
  const HostCall call{u"Reading Request.ServerVariables", name};
  return TextOf(call.Item(objRequest, &IRequest::get_ServerVariables), name);
}

Text AspPage::RequestValue(TextView name) const {
  const HostCall call{u"Reading Request", name};
  ComPtr<IDispatch> item;
  call(objRequest, &IRequest::get_Item, Bstr(name).Get(), item.GetAddressOf());
  return item ? TextOf(Variant(item), name) : Text();
}

Text AspPage::Cookie(TextView name, TextView key) const {
  const HostCall call{u"Reading Request.Cookies", name};
  const Variant cookie = call.Item(objRequest, &IRequest::get_Cookies);
  Variant value;
  call(call.As<IReadCookie>(cookie, IID_IReadCookie), &IReadCookie::get_Item, Variant(key), &value);
  return TextOf(value, name);
}

void AspPage::SetSessionValue(TextView name, TextView value) const {
  const HostCall call{u"Setting Session", name};
  call(objSession, &ISessionObject::put_Value, Bstr(name).Get(), Variant(value));
}

void AspPage::SetCookie(TextView name, TextView key, TextView value) const {
  const HostCall call{u"Setting Response.Cookies", name};
  call(ResponseCookie(name), &IWriteCookie::put_Item, Variant(key), Bstr(value).Get());
}

void AspPage::SetCookieExpiry(TextView name, DATE expiry) const {
  const HostCall call{u"Setting the expiry of Response.Cookies", name};
  call(ResponseCookie(name), &IWriteCookie::put_Expires, expiry);
}

void AspPage::Write(TextView html) const {
  const HostCall call{u"Response.Write"};
  call(objResponse, &IResponse::Write, Variant(html));
}

ComPtr<IWriteCookie> AspPage::ResponseCookie(TextView name) const {
  const HostCall call{u"Getting Response.Cookies", name};
  return call.As<IWriteCookie>(call.Item(objResponse, &IResponse::get_Cookies), IID_IWriteCookie);
}

}  // namespace zelmora
