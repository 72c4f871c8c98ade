// Prints what a page and a lookup cost, as ratios to the plain ways of doing the same.
#include <chrono>
#include <cstdio>

#include "phrases/PhraseKeys.h"
#include "tests/dll/Site.h"

namespace zelmora {
namespace {

// The median microseconds of each job. They take turns, so that a busy machine slows all alike.
std::vector<double> Race(int rounds, const std::vector<std::function<void()>>& jobs) {
  // One row for each job, kept in the order of `jobs`, so that the medians come back in that order
  // too.
  std::vector<std::vector<double>> times(jobs.size());
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      jobs[i]();
      const auto end = std::chrono::steady_clock::now();
      times[i].push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
  }
  std::vector<double> medians;
  for (auto& each : times) {
    std::ranges::sort(each);
    // With an even number of rounds this is the upper of the two middle times: for 1000 rounds,
    // index 500 of the sorted row. `rounds` must be at least 1, since an empty row has no middle.
    medians.push_back(each[rounds / 2]);
  }
  return medians;
}

// The first job is the yardstick, and the others are the languages.
void Print(const char* what, std::vector<double> times, double callsPerJob, double limit) {
  // The sort below leaves this first time in place and orders the rest, so that times[1] is the
  // fastest language and times.back() the slowest. The limit is printed beside the ratios, not
  // enforced.
  const double plain = times[0];
  std::sort(times.begin() + 1, times.end());
  std::printf("%s: %.3f us against %.3f us; ratio %.2f to %.2f over the languages (limit %.2f)\n",
              what, times.back() / callsPerJob, plain / callsPerJob, times[1] / plain,
              times.back() / plain, limit);
}

// The yardstick for a page: for each file one attribute query, one open and one read of at most
// 4096 bytes.
void ReadBare(const Text& path) {
  char bytes[4096];
  DWORD count;
  if (GetFileAttributesW(Wide(path.c_str())) == INVALID_FILE_ATTRIBUTES) ThrowLastError(path);
  const HANDLE file = CreateFileW(Wide(path.c_str()), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  if (!ReadFile(file, bytes, sizeof bytes, &count, nullptr)) ThrowLastError(path);
  CloseHandle(file);
}

// Passing both flags lets one helper call methods, such as Exists, and read properties, such as
// the dictionary's default item.
void Invoke(IDispatch* object, DISPID id, VARIANT* argument = nullptr) {
  DISPPARAMS arguments{argument, nullptr, argument ? 1u : 0u, 0};
  Variant result;
  Check(object->Invoke(id, IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &arguments, &result,
                       nullptr, nullptr),
        u"Invoke");
}

DISPID IdOf(const ComPtr<IDispatch>& object, const Text& name) {
  return host::FindMember(object.Get(), name).value();
}

void Run() {
  const Site site;
  const host::Apartment apartment;
  // Fetched once, so that the timed pages do not look the class up again. It is declared after the
  // apartment and so released before the apartment ends.
  ComPtr<IClassFactory> factory;
  Check(CoGetClassObject(CLSID_Language, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(&factory)),
        u"Getting the factory");
  const auto startPage = [&](const host::SharedExchange& exchange) {
    ComPtr<IDispatch> language;
    Check(factory->CreateInstance(nullptr, IID_PPV_ARGS(&language)), u"Creating");
    Variant context(host::NewScriptingContext(exchange));
    Invoke(language.Get(), IdOf(language, u"OnStartPage"), &context);
    return language;
  };

  std::vector<Variant> keys;
  const auto dictionary = host::CreateByProgId(u"Scripting.Dictionary");
  // Mode 1 compares without regard to case. A dictionary accepts a new mode only while it is
  // empty, so this must come before the Add calls.
  Variant textComparison(Decimal(1));
  // Automation expects the new value of a property as an argument named DISPID_PROPERTYPUT.
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS mode{&textComparison, &put, 1, 1};
  Check(dictionary->Invoke(IdOf(dictionary, u"CompareMode"), IID_NULL, 0, DISPATCH_PROPERTYPUT,
                           &mode, nullptr, nullptr, nullptr),
        u"CompareMode");
  for (const auto name : phraseKeys) {
    const Variant& key = keys.emplace_back(Text(name.begin(), name.end()));
    host::CallMember(dictionary.Get(), IdOf(dictionary, u"Add"), {key, key});
  }

  std::vector<std::function<void()>> pages{[&] {
    ReadBare(site.settingsFile);
    ReadBare(site.configFile);
  }};
  // Two calls for each key, a test for presence and then the fetch, stand against a single Tran
  // call.
  std::vector<std::function<void()>> lookups{[&, exists = IdOf(dictionary, u"Exists")] {
    for (Variant& key : keys) {
      Invoke(dictionary.Get(), exists, &key);
      Invoke(dictionary.Get(), DISPID_VALUE, &key);
    }
  }};
  for (int number = 0; number < 27; ++number) {
    const auto exchange = site.Request({{u"HTTP_COOKIE", u"DravoBiz=Language=" + Decimal(number)}});
    // The exchange is copied into the job because the loop's own variable is gone by the time Race
    // runs it.
    pages.push_back([&, exchange] {
      const auto language = startPage(exchange);
      Invoke(language.Get(), IdOf(language, u"OnEndPage"));
    });
    const auto language = startPage(exchange);
    lookups.push_back([&, language, tran = IdOf(language, u"Tran")] {
      for (Variant& key : keys) Invoke(language.Get(), tran, &key);
    });
  }
  Print("Page / reading both files", Race(1000, pages), 1, 1.25);
  // Each job goes through the whole key list, so the times are divided by phraseCount to give the
  // cost of one key.
  Print("Tran / Scripting.Dictionary", Race(500, lookups), phraseCount, 0.25);
}

}  // namespace
}  // namespace zelmora

int main() { zelmora::Run(); }
