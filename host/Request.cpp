#include "host/AspObject.h"
#include "host/Encoding.h"

namespace zelmora::host {
namespace {

std::optional<Text> Decoded(const std::optional<Text>& text) {
  return text ? std::optional(UrlDecoded(*text)) : std::nullopt;
}

class RequestItem final : public AspObject<IStringList, IID_IStringList> {
 public:
  RequestItem(SharedExchange exchange, std::optional<Text> text)
      : AspObject(std::move(exchange)), text_(std::move(text)) {}

  STDMETHODIMP get_Item(VARIANT, VARIANT* value) override {
    return Guarded([&] { *value = TextOrEmpty(text_).Detach(); });
  }

  NOT_IMPLEMENTED(get_Count, int*)
  NOT_IMPLEMENTED(get__NewEnum, IUnknown**)

 private:
  std::vector<ScriptMember> Members() override {
    return {{DISPID_VALUE, u"Item", std::bind_front(&RequestItem::get_Item, this)}};
  }

  std::optional<Text> text_;
};

class ReadCookie final : public AspObject<IReadCookie, IID_IReadCookie> {
 public:
  ReadCookie(SharedExchange exchange, Text encoded)
      : AspObject(std::move(exchange)), encoded_(std::move(encoded)) {}

  STDMETHODIMP get_Item(VARIANT key, VARIANT* value) override {
    if (IsOmitted(key)) return Guarded([&] { *value = Variant(UrlDecoded(encoded_)).Detach(); });
    const Text name = TextOf(key, u"Item");
    return Serve(u"(" + name + u")", [&] {
      *value = TextOrEmpty(Decoded(Lookup(ParsePairs(encoded_, u"&"), name))).Detach();
    });
  }

  NOT_IMPLEMENTED(get_HasKeys, VARIANT_BOOL*)
  NOT_IMPLEMENTED(get__NewEnum, IUnknown**)
  NOT_IMPLEMENTED(get_Count, int*)
  NOT_IMPLEMENTED(get_Key, VARIANT, VARIANT*)

 private:
  std::vector<ScriptMember> Members() override {
    return {{DISPID_VALUE, u"Item", std::bind_front(&ReadCookie::get_Item, this)}};
  }

  Text encoded_;
};

std::optional<Text> PairIn(const Exchange& exchange, const Text& variable, TextView separator,
                           const Text& name) {
  return Lookup(ParsePairs(Lookup(exchange.serverVariables, variable).value_or(u""), separator),
                name);
}

std::optional<Text> QueryValue(const Exchange& exchange, const Text& name) {
  return Decoded(PairIn(exchange, u"QUERY_STRING", u"&", name));
}

std::optional<Text> EncodedCookie(const Exchange& exchange, const Text& name) {
  return PairIn(exchange, u"HTTP_COOKIE", u";", name);
}

class Request final : public AspObject<IRequest, IID_IRequest> {
 public:
  using AspObject::AspObject;

  STDMETHODIMP get_Item(BSTR key, IDispatch** item) override {
    const Text name(ViewOf(key));
    return Serve(u"Request(" + name + u")", [&] {
      auto text = QueryValue(*exchange_, name);
      if (!text) text = Decoded(EncodedCookie(*exchange_, name));
      if (!text) text = Lookup(exchange_->serverVariables, name);
      *item = Make<RequestItem>(exchange_, text).Detach();
    });
  }

  STDMETHODIMP get_QueryString(IRequestDictionary** items) override {
    return ServeCollection(u"Request.QueryString", items, [exchange = exchange_](const Text& name) {
      return Make<RequestItem>(exchange, QueryValue(*exchange, name));
    });
  }

  STDMETHODIMP get_ServerVariables(IRequestDictionary** items) override {
    return ServeCollection(
        u"Request.ServerVariables", items, [exchange = exchange_](const Text& name) {
          return Make<RequestItem>(exchange, Lookup(exchange->serverVariables, name));
        });
  }

  STDMETHODIMP get_Cookies(IRequestDictionary** items) override {
    return ServeCollection(u"Request.Cookies", items, [exchange = exchange_](const Text& name) {
      return Make<ReadCookie>(exchange, EncodedCookie(*exchange, name).value_or(u""));
    });
  }

  NOT_IMPLEMENTED(get_Form, IRequestDictionary**)
  NOT_IMPLEMENTED(get_Body, IRequestDictionary**)
  NOT_IMPLEMENTED(get_ClientCertificate, IRequestDictionary**)
  NOT_IMPLEMENTED(get_TotalBytes, LONG*)
  NOT_IMPLEMENTED(BinaryRead, VARIANT*, VARIANT*)

 private:
  HRESULT ServeCollection(const Text& call, IRequestDictionary** items,
                          Collection::ItemMaker item) {
    return Serve(call, [&] { *items = Make<Collection>(exchange_, std::move(item)).Detach(); });
  }

  std::vector<ScriptMember> Members() override {
    return {{DISPID_VALUE, u"Item", ObjectByName(this, &IRequest::get_Item)}};
  }
};

}  // namespace

ComPtr<IRequest> NewRequest(SharedExchange exchange) { return Make<Request>(exchange); }

}  // namespace zelmora::host
