/*
 * Checks how DomainCheck gets from a page's path to the site's settings. The settings file names
 * the site file through CONFIGPATH, and the site file supplies the language and the two folders
 * that a lookup returns as text divided by bars. Tests rewrite, lock, hide or replace these files
 * and then look up again. The fixture holds one object for the whole test, so a later lookup can
 * show what was kept from an earlier one, and the order of the steps matters.
 */
#include <atomic>
#include <thread>

#include "tests/dll/DllTest.h"

namespace zelmora {

class DomainCheckTest : public DllTest {
 protected:
  Text Lookup() const { return ConfigSettings(check, page); }

  // Takes the getter as a member pointer, so that the properties share one way of checking the
  // result and copying the text.
  Text Property(HRESULT (WINAPI _DomainCheck::*get)(BSTR*)) const {
    Bstr text;
    CheckCall((check.Get()->*get)(text.Put()), u"Property");
    return Text(text.View());
  }
  Text Home() const { return Property(&_DomainCheck::get_Home); }
  Text RelativeOut() const { return Property(&_DomainCheck::get_RelativeOut); }

  const ComPtr<_DomainCheck> check = NewDomainCheck();
  // Four fields: DRAVO_LANGUAGE, one that is empty here, then the FILESIN and FILESOUT folders. A
  // folder that cannot be used shows as ####.
  const Text usable = u"9||C:\\shop\\files\\in\\|C:\\shop\\files\\out\\";
};

TEST_F(DomainCheckTest, ReportsWhatTheSiteFileSays) {
  fs::create_directory(folder + u"bücher");
  std::string binary;
  // Runs through the 256 byte values four times, so that the parser meets NULs, quotes and line
  // ends ahead of the setting.
  for (int i = 0; i < 1024; ++i) binary += static_cast<char>(i);
  // Byte 0xFC, written \374, has to come out as ü for the bücher folder to be found. A leading
  // slash is kept when the folder is joined on, hence the double backslash. A missing folder,
  // "..", a plain file, a wildcard and an embedded NUL each give ####.
  const std::pair<std::string, Text> cases[] = {
      {"", u"|||"},
      {binary, u"|||"},
      {binary + "DRAVO_LANGUAGE=\"4\"", u"4|||"},
      {std::string(8 << 20, 'D') + "DRAVO_LANGUAGE=\"4\"", u"4|||"},
      {"FILESOUT=\"b\374cher\"", u"|||C:\\shop\\bücher\\"},
      {"FILESIN=\"/files/in\" FILESOUT=\"missing\"", u"||C:\\shop\\\\files\\in\\|####"},
      {"FILESIN=\"..\" FILESOUT=\"config/site.txt\"", u"||####|####"},
      {"FILESIN=\"f*\" FILESOUT=\"files" + std::string(1, '\0') + "x\"", u"||####|####"},
  };
  EXPECT_EQ(Lookup(), usable);
  for (const auto& [bytes, result] : cases) {
    Save(configFile, bytes);
    EXPECT_EQ(Lookup(), result);
  }
}

TEST_F(DomainCheckTest, FindsTheSiteFileFromThePagesFolder) {
  const Text missing = u"####|" + invalidPath;
  // Longer than the 32,767 characters that Windows allows for a path.
  const Text longFolder = u"C:\\" + Text(40'000, u'x') + u'\\';
  // The length of 25 keeps the NUL: 23 characters of path, the NUL and a backslash. Cut off at the
  // NUL, it would name the real site file, so the test shows that it is not cut.
  const Text withNul(u"C:\\shop\\config\\site.txt\0\\", 25);
  fs::create_directories(u"C:\\shop\\店\\config");
  Save(u"C:\\shop\\店\\config\\site.txt", "DRAVO_LANGUAGE=\"15\"");
  // Page path, expected Home and expected result. Home is the path up to its last separator, with
  // backslashes. The final row shows that the failures before it leave nothing behind.
  const std::tuple<Text, Text, Text> cases[] = {
      {u"C:/shop/default.asp", folder, usable},
      {folder + Text(40'000, u'x'), folder, usable},
      {u"C:\\shop\\店\\a.asp", u"C:\\shop\\店\\", u"15|||"},
      {u"", u"", missing},
      {u"C:\\sh*\\a.asp", u"C:\\sh*\\", missing},
      {u"C:\\sho?\\a.asp", u"C:\\sho?\\", missing},
      {longFolder + u"a.asp", longFolder, missing},
      {withNul, withNul, missing},
      {page, folder, usable},
  };
  for (const auto& [path, home, result] : cases) {
    EXPECT_EQ(ConfigSettings(check, path), result) << testing::PrintToString(path.substr(0, 40));
    // EXPECT_TRUE keeps a mismatch from printing 40,000 characters.
    EXPECT_TRUE(Home() == home);
  }
}

TEST_F(DomainCheckTest, OnlyANormalFileCounts) {
  for (const DWORD attribute : {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM}) {
    // This replaces the whole attribute set, so the second pass tests the system attribute without
    // the hidden one.
    SetFileAttributesW(Wide(configFile.c_str()), attribute);
    EXPECT_EQ(Lookup(), u"####|" + invalidPath);
  }
  // Here CONFIGPATH names a folder that exists, which does not count as a file.
  Save(settingsFile, "CONFIGPATH=config");
  EXPECT_EQ(Lookup(), u"####|" + invalidPath);
}

TEST_F(DomainCheckTest, KeepsItsTextsUntilALookupGetsFarEnoughToChangeThem) {
  const auto exchange = Request();
  Save(configFile, "FILESOUT=\"Not/There\"");
  Start(check, exchange);
  check->OnEndPage();
  EXPECT_EQ(exchange->body, u"");
  Save(configFile, "");
  Lookup();
  Save(settingsFile, "CONFIGPATH=");
  EXPECT_EQ(ConfigSettings(check, u"C:\\other\\a.asp"), u"####|" + missingIni);
  EXPECT_EQ(Home(), folder);
  EXPECT_EQ(RelativeOut(), u"Not\\There\\");
}

TEST_F(DomainCheckTest, EachThreadKeepsTheSettingThatItLastRead) {
  const auto onNewThread = [&] {
    Text result;
    std::thread([&] {
      const host::Apartment apartment;
      result = ConfigSettings(NewDomainCheck(), page);
    }).join();
    return result;
  };
  // The setting stands behind 4 MiB of other bytes. Taken from C:\shop\, the path leads back to
  // the same site file.
  Save(settingsFile, std::string(4 << 20, '\xFF') + "\r\nCONFIGPATH=../shop/config/site.txt");
  EXPECT_EQ(Lookup(), usable);
  Save(settingsFile, "CONFIGPATH=elsewhere.txt");
  EXPECT_EQ(onNewThread(), u"####|" + invalidPath);
  // The fixture's thread has not looked up since elsewhere.txt was saved, so it still holds the
  // earlier path. Contents without a setting do not displace it.
  for (const std::string& bytes : {std::string(), std::string("\0\xFF\r=\0", 5)}) {
    Save(settingsFile, bytes);
    EXPECT_EQ(Lookup(), usable);
  }
  fs::remove(settingsFile);
  EXPECT_EQ(Lookup(), usable);
  // A new thread has no earlier setting to fall back on, so the missing file shows.
  EXPECT_EQ(onNewThread(), u"####|" + missingIni);
}

TEST_F(DomainCheckTest, ALockedFileRaisesAnErrorThatNamesIt) {
  // The settings file must come first: Home is still empty when it fails, whereas the locked site
  // file is reached only after Home has been set.
  for (const auto& [file, home] : {std::pair{settingsFile, Text()}, {configFile, folder}}) {
    // Sharing mode 0 makes any other open fail. The lock ends with each pass, which lets the last
    // lookup of the test succeed.
    const Handle lock = Open(file, GENERIC_WRITE, 0);
    const auto exchange = Request();
    for (const Failure& failure : {FailureOf([&] { Start(check, exchange); }),
                                   FailureOf([&] { StartedLanguage(exchange); })}) {
      EXPECT_EQ(failure.number, HRESULT_FROM_WIN32(ERROR_SHARING_VIOLATION));
      EXPECT_TRUE(Holds(failure.description, file));
    }
    EXPECT_EQ(Home(), home);
    EXPECT_EQ(exchange->body, u"");
    EXPECT_TRUE(exchange->cookies.empty());
  }
  EXPECT_EQ(LanguageServed(Request()), u"de");
}

TEST_F(DomainCheckTest, SharesItsFilesWithSomeoneSavingThem) {
  // Windows checks sharing both ways, so the component's open succeeds only if it tolerates a
  // handle that holds write and delete access.
  const Handle settings = Open(settingsFile, GENERIC_WRITE | DELETE, FILE_SHARE_READ);
  const Handle config = Open(configFile, GENERIC_WRITE | DELETE, FILE_SHARE_READ);
  EXPECT_EQ(Lookup(), usable);
}

TEST_F(DomainCheckTest, PagesAreServedWhileTheSiteFileIsReplaced) {
  std::atomic<int> replaced = 0;
  // Declared after `replaced`, so the thread is stopped and joined before the counter goes away.
  // It writes each version to next.txt and then moves it over the site file, counting the moves
  // that succeed.
  const std::jthread administrator([&](std::stop_token stop) {
    const Text next = folder + u"next.txt";
    while (!stop.stop_requested()) {
      Save(next, replaced % 2 ? "DRAVO_LANGUAGE=\"9\"" : "DRAVO_LANGUAGE=\"22\"");
      replaced +=
          MoveFileExW(Wide(next.c_str()), Wide(configFile.c_str()), MOVEFILE_REPLACE_EXISTING);
    }
  });
  std::map<Text, int> served;
  // Goes on until 200 replacements have happened and a page has come out in Spanish, with 50,000
  // pages as the upper bound.
  for (int pages = 0; pages < 50'000 && (replaced < 200 || !served.contains(u"es")); ++pages) {
    const auto exchange = Request();
    const Text language = LanguageServed(exchange);
    // For a moment there may be no file at all.
    ASSERT_EQ(exchange->body, language == u"de" || language == u"es" ? u"" : invalidPath);
    ++served[language];
  }
  EXPECT_GE(replaced, 200);
  EXPECT_TRUE(served.contains(u"es"));
}

}  // namespace zelmora
