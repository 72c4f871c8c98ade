#include <span>

#include "component/text/LanguageNumber.h"
#include "tests/dll/DllTest.h"

namespace zelmora {
namespace {

// The bytes allocated on all heaps of the process. Other threads must be at rest.
inline long long HeapInUse() {
  HANDLE heaps[64];
  long long bytes = 0;
  for (const HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    }
  }
  return bytes;
}

// Wine's GetProcessHandleCount always answers 0.
int OpenHandles() {
  int count = 0;
  for (std::uintptr_t value = 4; value < 8192; value += 4) {
    DWORD flags;
    count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags);
  }
  return count;
}

int FreeIndexes(DWORD(WINAPI* allocate)(), BOOL(WINAPI* release)(DWORD)) {
  std::vector<DWORD> indexes;
  for (DWORD index; (index = allocate()) != TLS_OUT_OF_INDEXES;) indexes.push_back(index);
  for (const DWORD index : indexes) release(index);
  return indexes.size();
}

DWORD WINAPI FlsAllocWithoutCallback() { return FlsAlloc(nullptr); }

// What a DLL can leave behind in its host. The heap is last: counting indexes makes it grow once.
struct Footprint {
  int handles = OpenHandles();
  int freeTlsIndexes = FreeIndexes(TlsAlloc, TlsFree);
  int freeFlsIndexes = FreeIndexes(FlsAllocWithoutCallback, FlsFree);
  long long heapBytes = HeapInUse();
};

void ServePages(const Site& site) {
  for (int page = 0; page < 54; ++page) {
    const Text number = Decimal(page % 27);
    const auto exchange =
        site.Request({page % 2 ? std::pair{u"QUERY_STRING", u"Trigger=RESET&Language=" + number}
                               : std::pair{u"HTTP_COOKIE", u"DravoBiz=Language=" + number}});
    const auto language = StartedLanguage(exchange);
    for (const TextView key : {u"slangContentLanguage", u"slangLanguage03", u"slangZoomOut"}) {
      EXPECT_EQ(Tran(language, key), PhraseTableOf(number).Find(key));
    }
    // Throwing makes the C++ runtime keep data for the thread.
    EXPECT_EQ(language->OnStartPage(nullptr), E_POINTER);
    language->OnEndPage();
    EXPECT_EQ(CookieOf(exchange), number);
    EXPECT_EQ(exchange->body, u"");
    EXPECT_EQ(exchange.use_count(), 1);
  }
}

DWORD WINAPI Worker(void* site) {
  const host::Apartment apartment;
  ServePages(*static_cast<const Site*>(site));
  return 0;
}

// The workers end while the DLL is loaded, and the calling thread outlives it. They are plain
// Windows threads because std::thread's library opens handles of its own when threads collide.
void RunWave(Site& site) {
  {
    const host::Apartment apartment;
    ServePages(site);
    std::vector<Handle> workers;
    for (int i = 0; i < 8; ++i) {
      workers.emplace_back(CreateThread(nullptr, 0, Worker, &site, 0, nullptr), CloseHandle);
    }
    for (const Handle& worker : workers) {
      EXPECT_EQ(WaitForSingleObject(worker.get(), INFINITE), WAIT_OBJECT_0);
    }
  }
  ASSERT_EQ(LoadedDll(), nullptr);
}

}  // namespace

TEST(LoadTest, WavesOfThreadsAndUnloadingLeaveNothingBehind) {
  Site site;
  for (int wave = 0; wave < 3; ++wave) RunWave(site);
  const Footprint before;
  for (int wave = 0; wave < 20; ++wave) RunWave(site);
  const Footprint after;
  for (const Footprint& each : {before, after}) {
    std::cout << each.handles << " handles, " << each.freeTlsIndexes << " free TLS and "
              << each.freeFlsIndexes << " free FLS indexes, " << each.heapBytes << " heap bytes\n";
  }
  EXPECT_EQ(after.handles, before.handles);
  EXPECT_EQ(after.freeTlsIndexes, before.freeTlsIndexes);
  EXPECT_EQ(after.freeFlsIndexes, before.freeFlsIndexes);
  EXPECT_EQ(after.heapBytes, before.heapBytes);
}

TEST(LoadTest, ALiveLanguageObjectIsSmall) {
  const Site site;
  const host::Apartment apartment;
  const auto exchange = site.Request();
  std::vector<ComPtr<_Language>> objects(100, StartedLanguage(exchange));
  const auto before = HeapInUse();
  for (auto& object : objects) object = StartedLanguage(exchange);
  // The host's five objects for each page are counted too.
  const auto each = (HeapInUse() - before) / std::ssize(objects);
  std::cout << each << " bytes for each object\n";
  EXPECT_GT(each, 0);
  EXPECT_LT(each, 1024);
}

}  // namespace zelmora
