#include "component/windows/Strings.h"

#include "component/windows/Failure.h"

namespace zelmora {

Text Decode(std::string_view bytes, UINT codePage) {
  if (bytes.empty()) return {};
  Text text(bytes.size(), 0);
  const int length =
      MultiByteToWideChar(codePage, 0, bytes.data(), bytes.size(), Wide(text.data()), text.size());
  if (length == 0) ThrowLastError(u"Decoding text");
  text.resize(length);
  return text;
}

Text UpperCased(TextView text) {
  Text upper(text);
  CharUpperBuffW(Wide(upper.data()), upper.size());
  return upper;
}

}  // namespace zelmora
