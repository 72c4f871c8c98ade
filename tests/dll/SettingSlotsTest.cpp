#include "component/modCommon.h"
#include "tests/dll/DllTest.h"

namespace zelmora {

// No member of the DLL shows the setting itself or asks for another slot.
TEST(SettingSlots, OnlyTheFirstIsFilledAndInCapitals) {
  Save(Site().settingsFile, "ConfigPath = a/b\374cher.txt");
  EXPECT_EQ(modCommon::GetIniSetting(0), u"A/BÜCHER.TXT");
  EXPECT_EQ(modCommon::GetIniSetting(15), u"");
  for (const int index : {-1, 16}) {
    EXPECT_EQ(HRESULT_CODE(FailureOf([&] { modCommon::GetIniSetting(index); }).number), 9);
  }
}

}  // namespace zelmora
