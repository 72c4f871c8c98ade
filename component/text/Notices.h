#pragma once

#include "component/text/Text.h"

namespace zelmora {

inline constexpr TextView MissingIniNotice =
    u"<table bgcolor=#FFFFFF border=0 cellpadding=5><tr><td><font color=#FF3333>"
    u"Missing INI File or Setting.<BR>"
    u"Be sure you have the proper CONFIGPATH setting in ZelmoraTranslate.ini"
    u"</font></td></tr></table><BR>";

inline constexpr TextView InvalidConfigPathNotice =
    u"<table bgcolor=#FFFFFF border=0 cellpadding=5><tr><td><font color=#FF3333>"
    u"CONFIGPATH setting in ZelmoraTranslate.ini does not point to a valid file."
    u"</font></td></tr></table><BR>";

inline constexpr TextView NoLanguageNotice = u"<font color=#FF3333>No language set.</font><BR>";

inline Text TranErrorText(long number, TextView description) {
  return u"Error #: " + Decimal(number) + u"  In Tran Function.<BR>" + Text(description) +
         u"<BR> <BR><BR>";
}

}  // namespace zelmora
