#pragma once

#include <cstddef>
#include <string_view>

#include "phrases/TextConvention.h"

namespace zelmora {

inline constexpr std::u16string_view faxNumber = u"617-5550-0100";

// Turns the texts of a table's source into the HTML that pages get, one after the other. Given no
// buffer, it only measures.
class StoredText {
 public:
  constexpr explicit StoredText(TextConvention convention, char16_t* buffer = nullptr)
      : convention_(convention), buffer_(buffer) {}

  constexpr std::size_t Size() const { return size_; }

  // False if the source is malformed or has a character that the convention cannot write.
  constexpr bool Append(std::u16string_view source) {
    bool bracketed = false;
    for (rest_ = source; !rest_.empty();) {
      const char16_t c = rest_.front();
      if (c == u'<' || c == u'&' || c == u'{') {
        if (!PutMarkup() && !PutFaxNumber()) return false;
        continue;
      }
      if (c == u'[' || c == u']') {
        if (bracketed == (c == u'[')) return false;
        bracketed = !bracketed;
      } else if (!PutCharacter(c, bracketed)) {
        return false;
      }
      rest_.remove_prefix(1);
    }
    return !bracketed;
  }

 private:
  constexpr bool PutCharacter(char16_t c, bool bracketed) {
    if (StaysAsItIs(c, convention_)) {
      Put(c);
    } else if (bracketed && SingleByteForm(c, convention_)) {
      Put(SingleByteForm(c, convention_));
    } else if (!bracketed && BecomesReference(c, convention_)) {
      Put(u'&');
      Put(u'#');
      PutDecimal(c);
      Put(u';');
    } else {
      return false;
    }
    return true;
  }

  constexpr bool PutMarkup() {
    for (std::u16string_view markup :
         {u"<BR>", u"<br>", u"&nbsp;", u"&eacute;", u"&euml;", u"&uuml;"}) {
      if ((markup.front() == u'<' || AllowsNamedEntities(convention_)) && Take(markup)) {
        for (const char16_t c : markup) Put(c);
        return true;
      }
    }
    return false;
  }

  constexpr bool PutFaxNumber() {
    const bool spaced = Take(u"{spacedfax}");
    if (!spaced && !Take(u"{fax}")) return false;
    for (const char16_t c : faxNumber) {
      Put(c);
      if (spaced && c == u'-') Put(u' ');
    }
    return true;
  }

  constexpr void PutDecimal(unsigned number) {
    if (number >= 10) PutDecimal(number / 10);
    Put(u'0' + number % 10);
  }

  constexpr void Put(char16_t c) {
    if (buffer_) buffer_[size_] = c;
    ++size_;
  }

  constexpr bool Take(std::u16string_view prefix) {
    if (!rest_.starts_with(prefix)) return false;
    rest_.remove_prefix(prefix.size());
    return true;
  }

  TextConvention convention_;
  char16_t* buffer_;
  std::size_t size_ = 0;
  std::u16string_view rest_;
};

}  // namespace zelmora
