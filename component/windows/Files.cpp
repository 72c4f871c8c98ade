#include "component/windows/Files.h"

#include <climits>
#include <memory>

#include "component/windows/Failure.h"
#include "component/windows/Strings.h"

namespace zelmora {
namespace {

using File = std::unique_ptr<void, decltype(&CloseHandle)>;

constexpr DWORD notNormal =
    FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

bool HoldsNul(const Text& path) { return path.find(u'\0') != path.npos; }

std::optional<DWORD> AttributesOf(const Text& path) {
  // Windows would stop at the NUL and answer for another path.
  if (HoldsNul(path)) return std::nullopt;
  const DWORD attributes = GetFileAttributesW(Wide(path.c_str()));
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return attributes;
}

bool IsNormal(std::optional<DWORD> attributes) { return attributes && !(*attributes & notNormal); }

bool IsDriveRoot(const Text& path) {
  wchar_t root[std::size(L"C:\\")];
  return GetFullPathNameW(Wide(path.c_str()), std::size(root), root, nullptr) == 3;
}

// Serving a page must not get in the way of someone who saves or replaces the file. Nearly every
// page start finds the file there, so it is opened first and its attributes are asked of it after.
File OpenNormalFile(const Text& path) {
  const HANDLE opened = CreateFileW(Wide(path.c_str()), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
  if (opened == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && IsNormal(AttributesOf(path))) {
      ThrowFailure(HRESULT_FROM_WIN32(error), u"Opening the file", path);
    }
    return {nullptr, CloseHandle};
  }
  File file(opened, CloseHandle);
  FILE_BASIC_INFO information;
  if (!GetFileInformationByHandleEx(opened, FileBasicInfo, &information, sizeof information)) {
    ThrowLastError(u"Reading the attributes of", path);
  }
  return IsNormal(information.FileAttributes) ? std::move(file) : File(nullptr, CloseHandle);
}

std::string ReadToEnd(const File& file, const Text& path) {
  std::string bytes;
  char block[4096];
  for (DWORD count = sizeof block; count == sizeof block; bytes.append(block, count)) {
    if (bytes.size() > INT_MAX - sizeof block) {
      ThrowFailure(HRESULT_FROM_WIN32(ERROR_FILE_TOO_LARGE), u"Reading the file", path);
    }
    if (!ReadFile(file.get(), block, sizeof block, &count, nullptr)) {
      ThrowLastError(u"Reading the file", path);
    }
  }
  return bytes;
}

}  // namespace

std::optional<Text> ReadNormalFile(const Text& path) {
  if (HoldsNul(path)) return std::nullopt;
  const File file = OpenNormalFile(path);
  if (!file) return std::nullopt;
  return Decode(ReadToEnd(file, path), CP_ACP);
}

bool FolderExists(const Text& path) {
  return (AttributesOf(path).value_or(0) & FILE_ATTRIBUTE_DIRECTORY) && !IsDriveRoot(path);
}

}  // namespace zelmora
