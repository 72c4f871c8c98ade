#include "component/text/AcceptLanguage.h"

namespace zelmora {
namespace {

// Regions count too: they are what tells the two Chinese tables apart.
LanguageNumber LanguageOfTag(TextView tag) {
  while (!tag.empty()) {
    const LanguageNumber number = LanguageOfCode(Trim(TakeField(tag, u"-_")));
    if (!number.empty()) return number;
  }
  return {};
}

// Qualities are whole millionths, so that ties are exact.
constexpr int fullQuality = 1'000'000;

// What is above 1 or cannot be read counts as 1.
int ReadQuality(TextView text) {
  const TextView whole = TakeField(text, u".");
  const bool belowOne = whole.find_first_not_of(u'0') == whole.npos &&
                        text.find_first_not_of(u"0123456789") == text.npos;
  if (!belowOne || (whole.empty() && text.empty())) return fullQuality;
  int quality = 0;
  int place = fullQuality;
  for (const char16_t digit : text) quality += (digit - u'0') * (place /= 10);
  return quality;
}

int QualityIn(TextView parameters) {
  while (!parameters.empty()) {
    TextView parameter = TakeField(parameters, u";");
    if (Trim(TakeField(parameter, u"=")) == u"q") return ReadQuality(Trim(parameter));
  }
  return fullQuality;
}

}  // namespace

LanguageNumber PreferredLanguage(TextView header) {
  LanguageNumber best;
  int bestQuality = 0;
  while (!header.empty()) {
    TextView item = TakeField(header, u",");
    const LanguageNumber number = LanguageOfTag(TakeField(item, u";"));
    const int quality = QualityIn(item);
    if (!number.empty() && quality > bestQuality) {
      best = number;
      bestQuality = quality;
    }
  }
  return best;
}

}  // namespace zelmora
