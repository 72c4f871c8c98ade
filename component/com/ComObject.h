/*
 * Implements reference counting and interface queries for the COM objects that Make creates. The
 * count starts at zero; the ComPtr that Make returns takes the first reference, and the Release
 * that drops the last one deletes the object.
 */
#pragma once

#include <atomic>
#include <type_traits>

#include "component/windows/Variant.h"

namespace zelmora {

// Identity and lifetime of an object with one interface, whose failures carry error information.
template <class Interface, const IID& iid>
class ComObject : public Interface, public ISupportErrorInfo {
 public:
  STDMETHODIMP QueryInterface(REFIID wanted, void** object) override {
    if (!object) return E_POINTER;
    // COM tells objects apart by their IUnknown pointer. Both bases contain one, so the Interface
    // side must answer every time.
    if (wanted == IID_IUnknown || IsOurs(wanted)) {
      *object = static_cast<Interface*>(this);
    } else if (wanted == IID_ISupportErrorInfo) {
      *object = static_cast<ISupportErrorInfo*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }

  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }

  STDMETHODIMP_(ULONG) Release() override {
    // Kept in a local because references_ is gone after the delete.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID wanted) override {
    return IsOurs(wanted) ? S_OK : S_FALSE;
  }

 protected:
  // Protected, so that outside code has to go through Release.
  virtual ~ComObject() = default;

 private:
  static bool IsOurs(REFIID wanted) {
    return wanted == iid || (std::is_base_of_v<IDispatch, Interface> && wanted == IID_IDispatch);
  }

  std::atomic<ULONG> references_ = 0;
};

template <class Object, class... Arguments>
ComPtr<Object> Make(Arguments&&... arguments) {
  return new Object(std::forward<Arguments>(arguments)...);
}

}  // namespace zelmora
