/*
 * Works out the home folder, default language and file folders of a page's site. The folder of the
 * page's path becomes the home, the INI setting names a configuration file below it, and that file
 * gives the rest. A missing setting or file travels as a result text headed by the marker, and
 * Configure writes its notice into the page.
 */
#include "component/DomainCheck.h"

#include "component/modCommon.h"
#include "component/text/Notices.h"
#include "component/text/SiteConfigFile.h"
#include "component/windows/Files.h"

namespace zelmora {

void DomainCheck::OnStartPage(IUnknown* MyScriptingContext) {
  page_.Bind(MyScriptingContext);
  Configure(page_);
}

Text DomainCheck::Configure(const AspPage& page) {
  const Text path = page.ServerVariable(u"PATH_TRANSLATED");
  const Text host = page.ServerVariable(u"HTTP_HOST");
  const ConfigResult result = ConfigSettings(path, host, page.Request());
  // Both are views into result, so it must stay alive until the copy below is made.
  const auto [siteDefault, notice] = HeadOf(result);
  if (siteDefault == ConfigMarker) page.Write(notice);
  return Text(siteDefault);
}

ConfigResult DomainCheck::ConfigSettings(TextView PathTranslated, TextView /*strHost*/,
                                         IUnknown* /*Request*/) {
  const Text configPath = modCommon::GetIniSetting(modCommon::configPathSlot);
  if (IsBlank(configPath)) return FailedConfig(MissingIniNotice);

  strHome = modCommon::ParentFolderOf(WithBackslashes(PathTranslated));
  const auto text = ReadNormalFile(strHome + WithBackslashes(configPath));
  if (!text) return FailedConfig(InvalidConfigPathNotice);

  const SiteConfigFile site = ParseSiteConfigFile(*text);
  if (site.filesOut) strRelativeOut = *site.filesOut;
  return UsableConfig(site.DefaultLanguage, CheckedFolder(site.filesIn),
                      CheckedFolder(site.filesOut));
}

Text DomainCheck::CheckedFolder(const std::optional<Text>& relative) const {
  if (!relative) return {};
  const Text path = strHome + *relative;
  return FolderExists(path) ? path : Text(ConfigMarker);
}

}  // namespace zelmora
