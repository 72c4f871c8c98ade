// Serves one request for the .asp file named on the command line, as a CGI program.
#include <fcntl.h>
#include <io.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "host/Encoding.h"
#include "host/LateBinding.h"
#include "host/RunPage.h"

namespace zelmora::host {
namespace {

SharedExchange ReadRequest(const std::filesystem::path& page) {
  auto exchange = std::make_shared<Exchange>();
  for (const auto* name :
       {u"QUERY_STRING", u"HTTP_COOKIE", u"HTTP_ACCEPT_LANGUAGE", u"HTTP_HOST"}) {
    if (const wchar_t* value = _wgetenv(Wide(name))) exchange->serverVariables[name] = View(value);
  }
  exchange->serverVariables[u"PATH_TRANSLATED"] = std::filesystem::absolute(page).u16string();
  return exchange;
}

Text ReadPage(const std::filesystem::path& page) {
  std::ifstream file(page, std::ios::binary);
  if (!file) ThrowLastError(u"Opening the page", page.u16string());
  return Decode(std::string(std::istreambuf_iterator<char>(file), {}), codePage);
}

std::string HttpDate(DATE localDate) {
  SYSTEMTIME time;
  VariantTimeToSystemTime(localDate, &time);
  std::tm local{time.wSecond,
                time.wMinute,
                time.wHour,
                time.wDay,
                time.wMonth - 1,
                time.wYear - 1900,
                0,
                0,
                -1};
  const std::time_t moment = std::mktime(&local);
  char text[32];
  return {text,
          std::strftime(text, sizeof text, "%a, %d-%b-%Y %H:%M:%S GMT", std::gmtime(&moment))};
}

std::string CookieHeader(const Text& name, const ResponseCookie& cookie) {
  Text keys;
  for (const auto& [key, value] : cookie.keys) {
    keys += (keys.empty() ? u"" : u"&") + UrlEncoded(key) + u'=' + UrlEncoded(value);
  }
  return "Set-Cookie: " + Encode(UrlEncoded(name) + u'=' + keys) +
         (cookie.expires ? "; expires=" + HttpDate(*cookie.expires) : "") + "; path=/\r\n";
}

void SendResponse(const Exchange& exchange) {
  std::cout << "Content-Type: text/html"
            << (exchange.charset.empty() ? "" : "; charset=" + Encode(exchange.charset)) << "\r\n";
  for (const auto& [name, cookie] : exchange.cookies) std::cout << CookieHeader(name, cookie);
  std::cout << "\r\n" << Encode(exchange.body);
}

}  // namespace
}  // namespace zelmora::host

int wmain(int count, wchar_t** arguments) {
  using namespace zelmora;
  if (count != 2) return 2;
  _setmode(_fileno(stdout), _O_BINARY);
  try {
    const host::Apartment apartment;
    const auto exchange = host::ReadRequest(arguments[1]);
    host::RunPage(host::ReadPage(arguments[1]), exchange);
    host::SendResponse(*exchange);
    return 0;
  } catch (const Failure& failure) {
    std::cout << "Status: 500 Internal Server Error\r\nContent-Type: text/plain\r\n\r\nError "
              << std::hex << failure.number << ": " << host::Encode(failure.description) << "\n";
    return 1;
  }
}
