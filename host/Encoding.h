#pragma once

#include "host/Exchange.h"

namespace zelmora::host {

// Of pages, requests and responses alike.
inline constexpr UINT codePage = 1252;

std::string Encode(TextView text);

Text UrlEncoded(TextView text);
Text UrlDecoded(TextView text);

// Splits "a=1&b=2" at the separator and decodes the names. The values stay encoded.
Named<Text> ParsePairs(TextView text, TextView separator);

}  // namespace zelmora::host
