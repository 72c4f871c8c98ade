#pragma once

#include <span>

#include "component/com/Boundary.h"
#include "component/com/ComObject.h"
#include "host/AspObjects.h"

// For the members that neither the component nor a page of ours uses.
#define NOT_IMPLEMENTED(method, ...) \
  STDMETHODIMP method(__VA_ARGS__) override { return E_NOTIMPL; }

namespace zelmora::host {

inline bool IsOmitted(const VARIANT& argument) { return argument.vt == VT_ERROR; }

inline Variant TextOrEmpty(const std::optional<Text>& text) {
  return text ? Variant(*text) : Variant();
}

// A member as scripts see it. None takes more than one argument, which may be omitted.
struct ScriptMember {
  DISPID id;
  TextView name;
  std::function<HRESULT(const VARIANT& argument, VARIANT* result)> call;
};

// The call of a ScriptMember for a method that takes a text and gives an object.
auto ObjectByName(auto* self, auto method) {
  return [=](const VARIANT& name, VARIANT* result) {
    ComPtr<IDispatch> object;
    const HRESULT outcome = (self->*method)(Bstr(TextOf(name, u"name")).Get(), &object);
    *result = Variant(object).Detach();
    return outcome;
  };
}

template <class Interface, const IID& iid>
class AspObject : public ComObject<Interface, iid> {
 public:
  explicit AspObject(SharedExchange exchange) : exchange_(std::move(exchange)) {}

  NOT_IMPLEMENTED(GetTypeInfoCount, UINT*)
  NOT_IMPLEMENTED(GetTypeInfo, UINT, LCID, ITypeInfo**)

  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) override {
    for (const ScriptMember& member : Members()) {
      *id = member.id;
      if (EqualIgnoringCase(member.name, View(*names))) return S_OK;
    }
    return DISP_E_UNKNOWNNAME;
  }

  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* given, VARIANT* result,
                      EXCEPINFO* exception, UINT*) override {
    const auto members = Members();
    const auto member = std::ranges::find(members, id, &ScriptMember::id);
    if (member == members.end()) return DISP_E_MEMBERNOTFOUND;
    if (given->cArgs > 1) return DISP_E_BADPARAMCOUNT;
    Variant omitted, unwanted;
    omitted.vt = VT_ERROR;
    const VARIANT& argument = given->cArgs ? given->rgvarg[0] : omitted;
    const HRESULT outcome = Guarded(
        [&] { CheckCall(member->call(argument, result ? result : &unwanted), member->name); });
    return ForScript(outcome, exception);
  }

 protected:
  virtual std::vector<ScriptMember> Members() { return {}; }

  template <class Action>
  HRESULT Serve(const Text& call, Action action) {
    return Guarded([&] {
      if (exchange_->onCall) exchange_->onCall(call);
      action();
    });
  }

  const SharedExchange exchange_;
};

// A collection whose items are objects, there even for a name that it does not hold.
class Collection final : public AspObject<IRequestDictionary, IID_IRequestDictionary> {
 public:
  using ItemMaker = std::function<ComPtr<IDispatch>(const Text& name)>;

  Collection(SharedExchange exchange, ItemMaker makeItem)
      : AspObject(std::move(exchange)), makeItem_(std::move(makeItem)) {}

  STDMETHODIMP get_Item(VARIANT key, VARIANT* item) override {
    const Text name = TextOf(key, u"Item");
    return Serve(u"(" + name + u")", [&] { *item = Variant(makeItem_(name)).Detach(); });
  }

  NOT_IMPLEMENTED(get__NewEnum, IUnknown**)
  NOT_IMPLEMENTED(get_Count, int*)
  NOT_IMPLEMENTED(get_Key, VARIANT, VARIANT*)

 private:
  ItemMaker makeItem_;
};

}  // namespace zelmora::host
