#include "host/AspObject.h"

namespace zelmora::host {
namespace {

class WriteCookie final : public AspObject<IWriteCookie, IID_IWriteCookie> {
 public:
  WriteCookie(SharedExchange exchange, Text name)
      : AspObject(std::move(exchange)), name_(std::move(name)) {}

  STDMETHODIMP put_Item(VARIANT key, BSTR value) override {
    const Text keyName = TextOf(key, u"Item");
    return Serve(u"(" + keyName + u")=",
                 [&] { exchange_->cookies[name_].keys[keyName] = ViewOf(value); });
  }

  STDMETHODIMP put_Expires(DATE date) override {
    return Serve(u".Expires=", [&] { exchange_->cookies[name_].expires = date; });
  }

  NOT_IMPLEMENTED(put_Domain, BSTR)
  NOT_IMPLEMENTED(put_Path, BSTR)
  NOT_IMPLEMENTED(put_Secure, VARIANT_BOOL)
  NOT_IMPLEMENTED(get_HasKeys, VARIANT_BOOL*)
  NOT_IMPLEMENTED(get__NewEnum, IUnknown**)

 private:
  Text name_;
};

class Response final : public AspObject<IResponse, IID_IResponse> {
 public:
  using AspObject::AspObject;

  STDMETHODIMP Write(VARIANT text) override {
    return Serve(u"Response.Write", [&] { exchange_->body += TextOf(text, u"Write"); });
  }

  STDMETHODIMP WriteBlock(short number) override {
    return Guarded([&] { exchange_->body += exchange_->htmlBlocks.at(number); });
  }

  STDMETHODIMP put_CharSet(BSTR charset) override {
    return Serve(u"Response.CharSet=", [&] { exchange_->charset = ViewOf(charset); });
  }

  STDMETHODIMP get_Cookies(IRequestDictionary** cookies) override {
    const auto cookie = [exchange = exchange_](const Text& name) {
      return Make<WriteCookie>(exchange, name);
    };
    return Serve(u"Response.Cookies",
                 [&] { *cookies = Make<Collection>(exchange_, cookie).Detach(); });
  }

  NOT_IMPLEMENTED(get_Buffer, VARIANT_BOOL*)
  NOT_IMPLEMENTED(put_Buffer, VARIANT_BOOL)
  NOT_IMPLEMENTED(get_ContentType, BSTR*)
  NOT_IMPLEMENTED(put_ContentType, BSTR)
  NOT_IMPLEMENTED(get_Expires, VARIANT*)
  NOT_IMPLEMENTED(put_Expires, LONG)
  NOT_IMPLEMENTED(get_ExpiresAbsolute, VARIANT*)
  NOT_IMPLEMENTED(put_ExpiresAbsolute, DATE)
  NOT_IMPLEMENTED(get_Status, BSTR*)
  NOT_IMPLEMENTED(put_Status, BSTR)
  NOT_IMPLEMENTED(Add, BSTR, BSTR)
  NOT_IMPLEMENTED(AddHeader, BSTR, BSTR)
  NOT_IMPLEMENTED(AppendToLog, BSTR)
  NOT_IMPLEMENTED(BinaryWrite, VARIANT)
  NOT_IMPLEMENTED(Clear)
  NOT_IMPLEMENTED(End)
  NOT_IMPLEMENTED(Flush)
  NOT_IMPLEMENTED(Redirect, BSTR)
  NOT_IMPLEMENTED(IsClientConnected, VARIANT_BOOL*)
  NOT_IMPLEMENTED(get_CharSet, BSTR*)
  NOT_IMPLEMENTED(Pics, BSTR)
  NOT_IMPLEMENTED(get_CacheControl, BSTR*)
  NOT_IMPLEMENTED(put_CacheControl, BSTR)

 private:
  std::vector<ScriptMember> Members() override {
    return {
        {1, u"Write", [this](const VARIANT& text, VARIANT*) { return Write(text); }},
        {2, u"WriteBlock",
         [this](const VARIANT& number, VARIANT*) { return WriteBlock(number.iVal); }},
        {3, u"CharSet",
         [this](const VARIANT& name, VARIANT*) {
           return put_CharSet(Bstr(TextOf(name, u"CharSet")).Get());
         }},
    };
  }
};

}  // namespace

ComPtr<IResponse> NewResponse(SharedExchange exchange) { return Make<Response>(exchange); }

}  // namespace zelmora::host
