/*
 * Settles the language of a page when it starts, then answers lookups from the phrase table loaded
 * for it. A reset takes the language from the request; otherwise the cookie is tried and then the
 * browser's header. The site's default comes last in both cases. The choice goes back into the
 * cookie for the next page. Before OnStartPage and after OnEndPage there is no table, and Tran can
 * only write a notice.
 */
#include "component/Language.h"

#include "component/DomainCheck.h"
#include "component/text/AcceptLanguage.h"
#include "component/text/Notices.h"
#include "component/windows/Today.h"

namespace zelmora {
namespace {

constexpr TextView cookieName = u"DravoBiz";
constexpr TextView choiceName = u"Language";  // In the request, the Session and the cookie.
constexpr int cookieDays = 30;

template <class Action>
auto IgnoringFailure(Action action) noexcept {
  try {
    return action();
  } catch (...) {
    // Gives a value-initialized result; for an action that returns void this is a plain return.
    return decltype(action())();
  }
}

}  // namespace

void Language::OnStartPage(IUnknown* MyScriptingContext) {
  page_.Bind(MyScriptingContext);
  strTrigger = page_.QueryString(u"Trigger");
  // PreferredLanguage compares with codes in small letters.
  strAcceptLanguage = LowerCased(page_.ServerVariable(u"HTTP_ACCEPT_LANGUAGE"));
  const Text siteDefault = DomainCheck().Configure(page_);
  if (LowerCased(strTrigger) == u"reset") {
    ChooseOnReset(siteDefault);
  } else {
    ChooseFromCookie(siteDefault);
  }
  LoadPhraseTable();
  RememberInCookie();
}

void Language::OnEndPage() noexcept {
  page_.Release();
  objPhrases.reset();
}

Bstr Language::Tran(TextView ValueIn) const noexcept {
  if (!objPhrases) {
    IgnoringFailure([&] { page_.Write(NoLanguageNotice); });
    return {};
  }
  try {
    return Bstr(objPhrases->Find(ValueIn).value_or(ValueIn));
  } catch (...) {
    const FailureView failure = CurrentFailure();
    IgnoringFailure([&] { page_.Write(TranErrorText(failure.number, failure.description)); });
    // Copying the key can fail as well, and then the result is a default Bstr.
    return IgnoringFailure([&] { return Bstr(ValueIn); });
  }
}

void Language::ChooseOnReset(TextView siteDefault) {
  strLanguage = page_.RequestValue(choiceName);
  if (IsBlank(strLanguage)) strLanguage = siteDefault;
  page_.SetSessionValue(choiceName, strLanguage);
}

void Language::ChooseFromCookie(TextView siteDefault) {
  strLanguage = page_.Cookie(cookieName, choiceName);
  if (IsBlank(strLanguage)) strLanguage = LanguageFromBrowser();
  // The browser's choice is a number from the table or nothing, so blanks need no test here.
  if (strLanguage.empty()) strLanguage = siteDefault;
}

LanguageNumber Language::LanguageFromBrowser() const {
  return PreferredLanguage(strAcceptLanguage);
}

void Language::LoadPhraseTable() { objPhrases = PhraseTableOf(strLanguage); }

void Language::RememberInCookie() const {
  page_.SetCookie(cookieName, choiceName, strLanguage);
  page_.SetCookieExpiry(cookieName, Today() + cookieDays);
}

}  // namespace zelmora
