#pragma once

#include "component/windows/Asp.h"
#include "component/windows/Variant.h"

namespace zelmora {

// The ASP objects of the page being served, and every call that the component makes to them.
// Whatever the request lacks reads as the empty text.
class AspPage {
 public:
  // After a failure the objects taken before it stay held.
  void Bind(IUnknown* scriptingContext);
  void Release() noexcept;

  IDispatch* Request() const { return objRequest.Get(); }
  Text QueryString(TextView name) const;
  Text ServerVariable(TextView name) const;
  Text RequestValue(TextView name) const;
  Text Cookie(TextView name, TextView key) const;

  void SetSessionValue(TextView name, TextView value) const;
  void SetCookie(TextView name, TextView key, TextView value) const;
  void SetCookieExpiry(TextView name, DATE expiry) const;
  void Write(TextView html) const;

 private:
  ComPtr<IWriteCookie> ResponseCookie(TextView name) const;

  ComPtr<ISessionObject> objSession;
  ComPtr<IApplicationObject> objApplication;
  ComPtr<IRequest> objRequest;
  ComPtr<IResponse> objResponse;
  ComPtr<IServer> objServer;
};

}  // namespace zelmora
