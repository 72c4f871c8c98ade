#pragma once

#include "component/text/Text.h"
#include "phrases/PhraseTable.h"

namespace zelmora {

// "0" to "26". It is compared as text and never checked, since cookies hold whatever was chosen.
using LanguageNumber = TextView;

// Any text that is no number of a language selects English.
PhraseTable PhraseTableOf(LanguageNumber number);

// The number that a two-letter code in small letters leads to, or the empty text.
LanguageNumber LanguageOfCode(TextView code);

}  // namespace zelmora
