#pragma once

#include <optional>

#include "component/text/LanguageNumber.h"
#include "component/windows/AspPage.h"

namespace zelmora {

// Chooses the visitor's language when a page starts, and gives the page its texts.
class Language {
 public:
  // The phrase, or else the key itself. Trouble is reported in the page.
  Bstr Tran(TextView ValueIn) const noexcept;
  void OnStartPage(IUnknown* MyScriptingContext);
  void OnEndPage() noexcept;

 private:
  void ChooseOnReset(TextView siteDefault);
  void ChooseFromCookie(TextView siteDefault);
  LanguageNumber LanguageFromBrowser() const;
  void LoadPhraseTable();
  void RememberInCookie() const;

  AspPage page_;
  Text strLanguage;
  Text strTrigger;
  std::optional<PhraseTable> objPhrases;
  Text strAcceptLanguage;
};

}  // namespace zelmora
