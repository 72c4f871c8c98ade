#pragma once

#include "component/text/LanguageNumber.h"

namespace zelmora {

// The built-in language that a lower-cased Accept-Language header rates highest, the earliest on a
// tie. Empty if it accepts none of them.
LanguageNumber PreferredLanguage(TextView header);

}  // namespace zelmora
