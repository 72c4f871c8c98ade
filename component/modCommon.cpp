/*
 * Reads the component's INI file in the Windows folder and keeps its settings in slots that belong
 * to the current thread.
 */
#include "component/modCommon.h"

#include <array>

#include "component/text/SettingsLines.h"
#include "component/windows/Failure.h"
#include "component/windows/Files.h"
#include "component/windows/PerThread.h"
#include "component/windows/Strings.h"

namespace zelmora::modCommon {
namespace {

PerThread<std::array<Text, 16>> SettingSlots;

// Gives 0x800A0009, the form in which Visual Basic reports its error 9.
constexpr HRESULT subscriptOutOfRange = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 9);

}  // namespace

Text GetWindowsFolder() {
  char folder[256];
  const UINT length = GetWindowsDirectoryA(folder, sizeof folder);
  // If the buffer is too small, the call returns the size it needs, so a length of 256 or more
  // also means failure.
  if (length == 0 || length >= sizeof folder) return {};
  return WithFinalBackslash(Decode({folder, length}, CP_ACP));
}

Text GetIniSetting(std::int32_t index) {
  auto* const slots = SettingSlots.Get();
  if (!slots) throw std::bad_alloc();
  if (const auto settings = ReadNormalFile(GetWindowsFolder() + u"ZelmoraTranslate.INI")) {
    if (const auto value = FindConfigPath(*settings)) {
      // This comes before the index check, so even a call with a refused index refreshes the slot.
      slots->at(configPathSlot) = UpperCased(*value);
    }
  }
  // Accepts 0 to 15; -1 and 16 both raise the error.
  if (index < 0 || index >= std::ssize(*slots)) {
    throw Failure{subscriptOutOfRange, u"Subscript out of range"};
  }
  return slots->at(index);
}

}  // namespace zelmora::modCommon
