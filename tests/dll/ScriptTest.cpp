/*
 * Drives the component from VBScript pages, where arguments arrive as variants and errors surface
 * in Err. Output puts a prologue that creates both objects, o and d, in front of a script, runs
 * the page and returns the body it wrote. The tests compare that body with the expected text, so a
 * script prints whatever it wants checked.
 */
#include "host/RunPage.h"
#include "tests/dll/DllTest.h"

namespace zelmora {

class ScriptTest : public DllTest {
 protected:
  Text Output(const Text& script) {
    const auto exchange =
        Request({{u"QUERY_STRING", u"key=slang%41bout"}, {u"HTTP_ACCEPT_LANGUAGE", u"en"}});
    const Text page =
        uR"(<% Set o = Server.CreateObject("ZelmoraTranslate.Language")
                             Set d = Server.CreateObject("ZelmoraTranslate.DomainCheck") %>)" +
        script;
    const Failure failure = FailureOf([&] { host::RunPage(page, exchange); });
    EXPECT_EQ(failure.number, S_OK) << testing::PrintToString(script + failure.description);
    // Once the page has run, its script and both objects must have let go of the exchange.
    EXPECT_EQ(exchange.use_count(), 1);
    return exchange->body;
  }
};

// Request.Item is spelt out because Wine's VBScript cannot call Request("key").
TEST_F(ScriptTest, MembersTakeLiteralsVariablesAndWhateverConverts) {
  // Several scripts also print their variable or its type after the call, to show that passing it
  // by reference left it alone. The number 42 converts to the key "42", which is unknown and comes
  // back as it is. With 7 and the type name that makes "427Integer".
  const std::pair<Text, Text> cases[] = {
      {uR"(<%= o.tran("slangAbout") %>)", u"About"},
      {uR"(<% key = "slangAbout" %><%= o.Tran(key) & key %>)", u"AboutslangAbout"},
      {uR"(<% n = 42 %><%= o.Tran(n) & o.Tran(7) & TypeName(n) %>)", u"427Integer"},
      {uR"(<% Dim e %><%= TypeName(o.Tran(e)) & o.Tran(Empty) & TypeName(e) %>)", u"StringEmpty"},
      {uR"(<% Set item = Request.Item("key") %><%= o.Tran(item) & IsObject(item) %>)",
       u"AboutTrue"},
      {uR"(<%= o.Tran(Request.Item("key")) & o.Tran(Request.Item("absent")) %>)", u"About"},
      {uR"(<%= d.Home & d.RelativeOut %>)", u"C:\\shop\\files\\out\\"},
      {uR"(<% p = "C:/shop/a" : Set r = Request %><%= Left(d.ConfigSettings(p, h, r), 3) & p %>)",
       u"9||C:/shop/a"},
      {uR"(<%= Left(d.ConfigSettings(Request.Item("PATH_TRANSLATED"), 1, Nothing), 3) %>)", u"9||"},
  };
  for (const auto& [script, output] : cases) EXPECT_EQ(Output(script), output);
}

TEST_F(ScriptTest, MisuseRaisesAnErrorAndThePageGoesOn) {
  // Statement, error number in hexadecimal and a word that the description must contain. The
  // 8-digit numbers are COM errors, such as 80020005 for a type mismatch. 1C2 is VBScript's 450, a
  // wrong number of arguments, and 1B6 its 438, a member that the object does not support. An
  // empty word matches any description.
  const std::tuple<Text, Text, Text> cases[] = {
      {u"o.OnStartPage Nothing", u"80004003", u"ScriptingContext"},
      {u"o.OnStartPage Request", u"80004002", u"ScriptingContext"},
      {u"d.OnStartPage o", u"80004002", u"ScriptingContext"},
      {u"o.OnStartPage 5", u"80020005", u"MyScriptingContext"},
      {u"o.Tran Null", u"80020005", u"ValueIn"},
      {u"o.Tran Array(1)", u"80020005", u"ValueIn"},
      {u"o.Tran Nothing", u"80020008", u"ValueIn"},
      {u"o.Tran", u"1C2", u""},
      {u"d.Home = 1", u"1B6", u""},
      {u"o.LoadPhraseTable", u"1B6", u""},
  };
  for (const auto& [statement, number, subject] : cases) {
    SCOPED_TRACE(testing::PrintToString(statement));
    const Text output =
        Output(u"<% On Error Resume Next\n" + statement +
               uR"( %><%= Hex(Err.Number) %>|<%= o.Tran("slangYes") %>|<%= Err.Description %>)");
    // The description comes last, so a bar inside it would not disturb the other fields. "Yes"
    // shows that the object still serves its page after the misuse.
    TextView rest = output;
    EXPECT_EQ(Text(TakeField(rest, u"|")), number);
    EXPECT_EQ(Text(TakeField(rest, u"|")), u"Yes");
    EXPECT_TRUE(Holds(Text(rest), subject));
  }
}

TEST_F(ScriptTest, EachObjectWritesTheNoticeWhereItIsCreated) {
  fs::remove(settingsFile);
  // The two objects each write the notice as the prologue creates them, hence twice and ahead of
  // the page's own text. Home is still empty.
  EXPECT_EQ(Output(u"<%= d.Home %>text"), missingIni + missingIni + u"text");
}

}  // namespace zelmora
