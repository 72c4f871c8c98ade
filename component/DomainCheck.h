#pragma once

#include <optional>

#include "component/text/ConfigResult.h"
#include "component/windows/AspPage.h"

namespace zelmora {

// Finds and reads the configuration of the site that a page belongs to.
class DomainCheck {
 public:
  TextView Home() const { return strHome; }
  TextView RelativeOut() const { return strRelativeOut; }
  void OnStartPage(IUnknown* MyScriptingContext);
  void OnEndPage() noexcept { page_.Release(); }
  ConfigResult ConfigSettings(TextView PathTranslated, TextView strHost, IUnknown* Request);

  // Runs ConfigSettings for the page and shows its notice there. Returns the site's default.
  Text Configure(const AspPage& page);

 private:
  Text CheckedFolder(const std::optional<Text>& relative) const;

  AspPage page_;
  Text strRelativeOut;
  Text strHome;
};

}  // namespace zelmora
