#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "component/windows/Variant.h"

namespace zelmora::host {

struct IgnoringCase {
  bool operator()(const Text& a, const Text& b) const { return LowerCased(a) < LowerCased(b); }
};

template <class T>
using Named = std::map<Text, T, IgnoringCase>;

template <class T>
std::optional<T> Lookup(const Named<T>& values, const Text& name) {
  const auto found = values.find(name);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

struct ResponseCookie {
  Named<Text> keys;
  std::optional<DATE> expires;
};

// One request and its response. Every ASP object holds a share of it, so the use count tells
// whether any of them is still alive.
struct Exchange {
  Named<Text> serverVariables;  // QUERY_STRING and HTTP_COOKIE among them, still encoded.

  Text body;
  Text charset;
  Named<ResponseCookie> cookies;
  Named<Text> session;  // Lasts for this request only.

  std::vector<Text> htmlBlocks;
  std::vector<ComPtr<IDispatch>> pageObjects;  // Made by Server.CreateObject.

  // Hears of each call to an ASP object, and may fail it by throwing.
  std::function<void(const Text& call)> onCall;
};

using SharedExchange = std::shared_ptr<Exchange>;

}  // namespace zelmora::host
