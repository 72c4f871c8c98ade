#pragma once

#include <windows.h>

#include <new>
#include <utility>

#include "component/windows/Strings.h"

namespace zelmora {

// A null BSTR is the empty text, and a NUL is a character like any other.
inline TextView ViewOf(BSTR text) { return View({text, SysStringLen(text)}); }

// The toolchain's _bstr_t cannot be made from a text that holds a NUL, and allocates twice.
class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(TextView text) : text_(SysAllocStringLen(Wide(text.data()), text.size())) {
    if (!text_) throw std::bad_alloc();
  }
  Bstr(Bstr&& other) noexcept : text_(other.Detach()) {}
  ~Bstr() { SysFreeString(text_); }

  BSTR Get() const { return text_; }
  TextView View() const { return ViewOf(text_); }
  BSTR Detach() { return std::exchange(text_, nullptr); }
  BSTR* Put() {
    SysFreeString(Detach());
    return &text_;
  }

 private:
  BSTR text_ = nullptr;
};

}  // namespace zelmora
