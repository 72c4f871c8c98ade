#include "host/RunPage.h"

#include <activscp.h>

#include "host/AspObject.h"
#include "host/LateBinding.h"

namespace zelmora::host {
namespace {

TextView TakeUntil(TextView& rest, TextView mark) {
  const TextView part = rest.substr(0, rest.find(mark));
  rest.remove_prefix(std::min(part.size() + mark.size(), rest.size()));
  return part;
}

// Directives are skipped: the language is always VBScript, and the code page always the same.
Text ScriptOf(TextView page, std::vector<Text>& htmlBlocks) {
  Text script;
  while (!page.empty()) {
    if (const TextView html = TakeUntil(page, u"<%"); !html.empty()) {
      script += u"Response.WriteBlock " + Decimal(htmlBlocks.size()) + u"\n";
      htmlBlocks.emplace_back(html);
    }
    const TextView code = TakeUntil(page, u"%>");
    if (code.starts_with(u'=')) {
      script += u"Call Response.Write(" + Text(code.substr(1)) + u")\n";
    } else if (!code.starts_with(u'@')) {
      script += Text(code) + u"\n";
    }
  }
  return script;
}

class ScriptSite final : public ComObject<IActiveScriptSite, IID_IActiveScriptSite> {
 public:
  Named<ComPtr<IDispatch>> globals;
  std::optional<Failure> failure;

  STDMETHODIMP GetItemInfo(LPCOLESTR name, DWORD wanted, IUnknown** item, ITypeInfo**) override {
    if (wanted != SCRIPTINFO_IUNKNOWN) return TYPE_E_ELEMENTNOTFOUND;
    return Guarded([&] { globals.at(Text(View(name))).CopyTo(item); });
  }

  STDMETHODIMP OnScriptError(IActiveScriptError* error) override {
    Raised raised;
    error->GetExceptionInfo(&raised);
    return Guarded([&] { failure = raised.ToFailure(); });
  }

  NOT_IMPLEMENTED(GetLCID, LCID*)
  NOT_IMPLEMENTED(GetDocVersionString, BSTR*)
  NOT_IMPLEMENTED(OnScriptTerminate, const VARIANT*, const EXCEPINFO*)
  NOT_IMPLEMENTED(OnStateChange, SCRIPTSTATE)
  NOT_IMPLEMENTED(OnEnterScript)
  NOT_IMPLEMENTED(OnLeaveScript)
};

}  // namespace

void RunPage(TextView page, const SharedExchange& exchange) {
  constexpr TextView starting = u"Starting VBScript";
  const Text script = ScriptOf(page, exchange->htmlBlocks);
  const auto site = Make<ScriptSite>();
  site->globals = {{u"Request", NewRequest(exchange)},
                   {u"Response", NewResponse(exchange)},
                   {u"Server", NewServer(exchange)}};

  const auto engine = CreateByProgId<IActiveScript>(u"VBScript");
  const auto parser =
      Query<IActiveScriptParse>(engine.Get(), __uuidof(IActiveScriptParse), starting);
  Check(engine->SetScriptSite(site.Get()), starting);
  Check(parser->InitNew(), starting);
  for (const auto& [name, object] : site->globals) {
    Check(engine->AddNamedItem(Wide(name.c_str()), SCRIPTITEM_ISVISIBLE), starting);
  }
  Check(engine->SetScriptState(SCRIPTSTATE_STARTED), starting);

  const HRESULT result = parser->ParseScriptText(Wide(script.c_str()), nullptr, nullptr, nullptr, 0,
                                                 0, 0, nullptr, nullptr);
  EndPage(*exchange);
  engine->Close();
  if (site->failure) throw *site->failure;
  Check(result, u"Running the page");
}

}  // namespace zelmora::host
