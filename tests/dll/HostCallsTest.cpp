/*
 * Pins down the exact sequence of calls that the component makes to its host, and what happens
 * when one of them fails. The lists below are joined into the sequence expected for a road.
 * FailEach replays a page start once for each position in it, refusing the call at that position,
 * and checks the calls made, the error passed on and the references held. The order within the
 * lists is part of the test.
 */
#include "tests/dll/DllTest.h"

namespace zelmora {
namespace {

using Calls = std::vector<Text>;

// Takes `first` by value, so that the constant lists stay unchanged when they are joined.
Calls operator+(Calls first, const Calls& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

const Calls bind{u"Session", u"Application", u"Request", u"Response", u"Server"};
const Calls readRequest{u"Request.QueryString", u"(Trigger)", u"Request.ServerVariables",
                        u"(HTTP_ACCEPT_LANGUAGE)"};
const Calls configure{u"Request.ServerVariables", u"(PATH_TRANSLATED)", u"Request.ServerVariables",
                      u"(HTTP_HOST)", u"Response.Write"};
const Calls resetRoad{u"Request(Language)", u"Session(Language)="};
const Calls cookieRoad{u"Request.Cookies", u"(DravoBiz)", u"(Language)"};
const Calls setCookie{u"Response.Cookies", u"(DravoBiz)", u"(Language)=",
                      u"Response.Cookies", u"(DravoBiz)", u".Expires="};

class HostCallsTest : public DllTest {
 protected:
  // Without the file a page start writes a notice too.
  HostCallsTest() { fs::remove(configFile); }

  // Fails each call in turn, and at last none. `inspect` learns how many calls succeeded.
  void FailEach(auto create, const Text& query, const Calls& expected, auto inspect) {
    constexpr HRESULT refusal = 0x80040777;
    // The bound is inclusive: the last pass refuses nothing and expects S_OK.
    for (std::size_t failing = 0; failing <= expected.size(); ++failing) {
      SCOPED_TRACE(failing);
      const auto exchange = Request({{u"QUERY_STRING", query}});
      Calls calls;
      exchange->onCall = [&](const Text& call) {
        calls.push_back(call);
        // With `failing` at 2 the first two calls succeed and the third throws. A call made after
        // that would lengthen `calls` and fail the comparison below.
        if (calls.size() == failing + 1) throw Failure{refusal, u"the host's reason"};
      };
      auto object = create();
      const Failure failure = FailureOf([&] { Start(object, exchange); });
      const std::size_t made = std::min(failing + 1, expected.size());
      EXPECT_EQ(calls, Calls(expected.begin(), expected.begin() + made));
      EXPECT_EQ(failure.number, failing < expected.size() ? refusal : S_OK);
      EXPECT_TRUE(failure.number == S_OK || Holds(failure.description, u"the host's reason"));
      // One reference is the test's own. The object holds one for each of the five host objects it
      // has obtained: two if the third call fails, five from the sixth on.
      EXPECT_EQ(exchange.use_count() - 1, std::min(failing, bind.size()));

      // From here the host answers again, and the emptied body shows only what `inspect` brings
      // about.
      exchange->onCall = nullptr;
      exchange->body.clear();
      inspect(object, *exchange, failing);
      // Alternates the two ways to let go of the page, ending it and releasing the object. Either
      // must leave the test's reference alone.
      if (failing % 2) {
        object->OnEndPage();
      } else {
        object.Reset();
      }
      EXPECT_EQ(exchange.use_count(), 1);
    }
  }
};

}  // namespace

TEST_F(HostCallsTest, LanguageStopsAtTheCallThatFailsAndReleasesEverything) {
  for (const auto& [query, road] : {std::pair{u"Trigger=RESET", resetRoad}, {u"", cookieRoad}}) {
    const Calls beforeTable = bind + readRequest + configure + road;
    const auto inspect = [&](auto& language, host::Exchange& exchange, std::size_t succeeded) {
      // Response is the fourth object bound, so with fewer successes there is nowhere to write the
      // notice. The table is ready before the cookie is set, so a failure in setCookie still
      // leaves Tran working.
      const bool hasResponse = succeeded >= 4, hasTable = succeeded >= beforeTable.size();
      EXPECT_EQ(Tran(language, u"slangAbout"), hasTable ? u"About" : u"");
      EXPECT_EQ(exchange.body, hasResponse && !hasTable ? noLanguage : u"");
    };
    FailEach(NewLanguage, query, beforeTable + setCookie, inspect);
  }
}

TEST_F(HostCallsTest, DomainCheckStopsAtTheCallThatFailsAndReleasesEverything) {
  FailEach(NewDomainCheck, u"", bind + configure, [](auto&&...) {});
}

}  // namespace zelmora
