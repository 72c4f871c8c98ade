/*
 * Checks which language a page gets, what is remembered of the choice, and what Tran answers. Most
 * tests build a request, start a language object on it and compare the served language with the
 * cookie, the session and the page body. The chosen number and the served language are checked
 * apart, because a number that matches no language is still stored while the page is in English.
 * The last test makes COM's allocator fail once, to see how Tran reports an error of its own.
 */
#include <ctime>

#include "component/com/ComObject.h"
#include "tests/dll/DllTest.h"

namespace zelmora {

using LanguageTest = DllTest;

TEST_F(LanguageTest, ChoosesOnTheResetRoadOrTheCookieRoad) {
  // Without a reset a cookie that is not blank wins, then the browser's language, then the site's
  // default of 9. A reset takes Language from the query, or the default if that is blank, and
  // passes over cookie and browser. Values are decoded first: "++" is two spaces and counts as
  // blank, while "+8" becomes " 8", which is stored but matches no language. "RESET+" ends in a
  // space and so is no reset.
  const struct {
    Text query, cookie, browser, chosen, language;
    bool reset = false;
  } cases[] = {
      {u"", u"", u"", u"9", u"de"},
      {u"", u"", u"zh", u"9", u"de"},
      {u"", u"", u"es-AR,EN;Q=0.9", u"22", u"es"},
      {u"", u"Language=8", u"es", u"8", u"fr"},
      {u"", u"Other=8&Language=++", u"es", u"22", u"es"},
      {u"", u"Language=+8", u"es", u" 8", u"en"},
      {u"", u"Language=%23%23%23%23", u"es", u"####", u"en"},
      {u"", u"Language=8%00", u"es", Text(u"8\0", 2), u"en"},
      {u"", u"Language=" + Text(100'000, u'8'), u"es", Text(100'000, u'8'), u"en"},
      {u"Language=6", u"Language=8", u"es", u"8", u"fr"},
      {u"Trigger=RESET+&Language=6", u"Language=8", u"es", u"8", u"fr"},
      {u"Trigger=Reset&Language=6", u"Language=8", u"es", u"6", u"nl", true},
      {u"Trigger=RESET&Language=abc", u"Language=8", u"es", u"abc", u"en", true},
      {u"Trigger=RESET&Language=+", u"Language=8", u"es", u"9", u"de", true},
      {u"Trigger=RESET", u"Language=8", u"es", u"9", u"de", true},
  };
  for (const auto& each : cases) {
    // The distance from the start of the array is the row's index.
    SCOPED_TRACE(&each - cases);
    const auto exchange = Request({{u"QUERY_STRING", each.query},
                                   {u"HTTP_COOKIE", u"a=b; DravoBiz=" + each.cookie},
                                   {u"HTTP_ACCEPT_LANGUAGE", each.browser}});
    EXPECT_EQ(LanguageServed(exchange), each.language);
    EXPECT_EQ(CookieOf(exchange), each.chosen);
    // The session receives the choice on the reset road and otherwise stays without one.
    EXPECT_EQ(host::Lookup(exchange->session, u"Language"),
              each.reset ? std::optional(each.chosen) : std::nullopt);
    EXPECT_EQ(exchange->body, u"");
  }
}

TEST_F(LanguageTest, CookieExpiresAtTheMidnightThirtyDaysOn) {
  // Reading the local clock's fields as if they were UTC makes the division cut at local midnight.
  // At 15:00 on 1 January 1970 it gives 54000 / 86400 = 0, so the expiry would be 25569 + 30 =
  // 25599.
  const auto inThirtyDays = [] {
    const std::time_t now = std::time(nullptr);
    constexpr int daysBefore1970 = 25569;
    return daysBefore1970 + _mkgmtime(std::localtime(&now)) / 86400 + 30;
  };
  const auto exchange = Request();
  const auto before = inThirtyDays();
  StartedLanguage(exchange);
  const DATE expiry = exchange->cookies[u"DravoBiz"].expires.value();
  // The day is worked out before and after the start, so that a midnight passing in between does
  // not fail the test.
  EXPECT_TRUE(expiry == before || expiry == inThirtyDays()) << expiry;
}

TEST_F(LanguageTest, ServesEnglishWhenTheSiteGivesNoDefault) {
  const auto expect = [&](const Text& body, const Text& cookie) {
    const auto exchange = Request();
    EXPECT_EQ(LanguageServed(exchange), u"en");
    EXPECT_EQ(exchange->body, body);
    EXPECT_EQ(CookieOf(exchange), cookie);
  };
  Save(configFile, "");
  expect(u"", u"");
  Save(configFile, "DRAVO_LANGUAGE=\"####\"");
  expect(u"", u"####");
  // The bar also divides the fields of the lookup's result, so just the 7 in front of it arrives
  // as the default.
  Save(configFile, "DRAVO_LANGUAGE=\"7|9\"");
  expect(u"", u"7");
  fs::remove(configFile);
  expect(invalidPath, u"####");
  Save(settingsFile, "CONFIGPATH= ");
  expect(missingIni, u"####");
}

TEST_F(LanguageTest, TranGivesThePhraseOrElseTheKey) {
  const auto exchange = Request({{u"HTTP_ACCEPT_LANGUAGE", u"en"}});
  const auto language = StartedLanguage(exchange);
  EXPECT_EQ(Tran(language, u"SLANGRESPONSE"), u"Response:  ");
  // The key of 11 characters is a known name plus a NUL. It must miss, and come back with the NUL
  // intact.
  for (const Text& key :
       {Text(), Text(u"slangNoSuch"), Text(u"slangAbout\0", 11), Text(5'000'000, u's')}) {
    EXPECT_TRUE(Tran(language, key) == key) << key.size();
  }
  // By convention a null BSTR is an empty string, so it is not an error here.
  BSTR nullKey = nullptr;
  Bstr text;
  EXPECT_EQ(language->Tran(&nullKey, text.Put()), S_OK);
  EXPECT_TRUE(text.View().empty());
  EXPECT_EQ(exchange->body, u"");
}

TEST_F(LanguageTest, TranIsSilentOutsideThePage) {
  const auto exchange = Request();
  const auto language = NewLanguage();
  EXPECT_EQ(Tran(language, u"slangAbout"), u"");
  Start(language, exchange);
  EXPECT_EQ(language->OnEndPage(), S_OK);
  EXPECT_EQ(exchange.use_count(), 1);
  EXPECT_EQ(Tran(language, u"slangAbout"), u"");
  EXPECT_EQ(exchange->body, u"");
}

// Fails the next allocation of COM's allocator, which is where BSTRs come from.
struct FailingAllocation : ComObject<IMallocSpy, IID_IMallocSpy> {
  // Set just before the call under test, and cleared by the first allocation that follows.
  bool armed = false;
  STDMETHODIMP_(SIZE_T) PreAlloc(SIZE_T size) override {
    // COM treats a requested size of 0 from the spy as a failed allocation. Later ones go through,
    // so the error text and the returned key can still be allocated.
    return std::exchange(armed, false) ? 0 : size;
  }
  STDMETHODIMP_(void*) PostAlloc(void* block) override { return block; }
  STDMETHODIMP_(void*) PreFree(void* block, BOOL) override { return block; }
  STDMETHODIMP_(void) PostFree(BOOL) override {}
  STDMETHODIMP_(SIZE_T) PreRealloc(void* block, SIZE_T size, void** moved, BOOL) override {
    *moved = block;
    return size;
  }
  STDMETHODIMP_(void*) PostRealloc(void* block, BOOL) override { return block; }
  STDMETHODIMP_(void*) PreGetSize(void* block, BOOL) override { return block; }
  STDMETHODIMP_(SIZE_T) PostGetSize(SIZE_T size, BOOL) override { return size; }
  STDMETHODIMP_(void*) PreDidAlloc(void* block, BOOL) override { return block; }
  STDMETHODIMP_(int) PostDidAlloc(void*, BOOL, int answer) override { return answer; }
  STDMETHODIMP_(void) PreHeapMinimize() override {}
  STDMETHODIMP_(void) PostHeapMinimize() override {}
};

TEST_F(LanguageTest, TranReportsAFailedLookupInThePageAndGivesTheKey) {
  const auto exchange = Request();
  const auto language = StartedLanguage(exchange);
  // Allocated before the spy is armed, or the key itself would use up the failure.
  const Bstr key(u"slangAbout");
  BSTR argument = key.Get();
  const auto allocation = Make<FailingAllocation>();
  ASSERT_EQ(CoRegisterMallocSpy(allocation.Get()), S_OK);
  {
    // The inner scope frees the result first, because COM does not let go of a spy while blocks
    // allocated under it are outstanding.
    Bstr text;
    allocation->armed = true;
    EXPECT_EQ(language->Tran(&argument, text.Put()), S_OK);
    EXPECT_EQ(Text(text.View()), u"slangAbout");
  }
  CoRevokeMallocSpy();
  // The number is E_OUTOFMEMORY, 0x8007000E, as a signed decimal. The call itself still returned
  // S_OK.
  EXPECT_EQ(exchange->body,
            u"Error #: -2147024882  In Tran Function.<BR>Out of memory<BR> <BR><BR>");
}

}  // namespace zelmora
