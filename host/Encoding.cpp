#include "host/Encoding.h"

#include <cctype>
#include <charconv>

namespace zelmora::host {

std::string Encode(TextView text) {
  std::string bytes(text.size(), 0);
  bytes.resize(WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, Wide(text.data()), text.size(),
                                   bytes.data(), bytes.size(), nullptr, nullptr));
  return bytes;
}

Text UrlEncoded(TextView text) {
  constexpr TextView hex = u"0123456789ABCDEF";
  Text encoded;
  for (const unsigned char byte : Encode(text)) {
    if (std::isalnum(byte)) {
      encoded += byte;
    } else if (byte == ' ') {
      encoded += u'+';
    } else {
      encoded += {u'%', hex[byte / 16], hex[byte % 16]};
    }
  }
  return encoded;
}

Text UrlDecoded(TextView text) {
  const std::string encoded = Encode(text);
  std::string bytes;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    unsigned char byte = encoded[i] == '+' ? ' ' : encoded[i];
    if (byte == '%' && i + 2 < encoded.size()) {
      const char* digits = &encoded[i + 1];
      i += std::from_chars(digits, digits + 2, byte, 16).ptr - digits;
    }
    bytes += byte;
  }
  return Decode(bytes, codePage);
}

Named<Text> ParsePairs(TextView text, TextView separator) {
  Named<Text> pairs;
  while (!text.empty()) {
    TextView pair = Trim(TakeField(text, separator));
    const Text name = UrlDecoded(TakeField(pair, u"="));
    pairs.emplace(name, pair);
  }
  return pairs;
}

}  // namespace zelmora::host
