/*
 * Puts a small site on disk and builds requests that arrive at it. Constructing a Site deletes
 * what an earlier one left, then writes a settings file that names the config file, which in turn
 * holds the language and folders. Request can be called repeatedly and returns a new exchange for
 * the same page.
 */
#pragma once

#include <filesystem>
#include <fstream>

#include "component/com/Interfaces.h"
#include "host/AspObjects.h"
#include "host/LateBinding.h"

namespace zelmora {

namespace fs = std::filesystem;

inline void Save(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A site on disk whose default language is German, and the machine's settings that lead to it.
struct Site {
  Site() {
    fs::remove_all(folder);
    fs::create_directories(folder + u"config");
    fs::create_directories(folder + u"files\\in");
    fs::create_directories(folder + u"files\\out");
    fs::remove(settingsFile);
    Save(settingsFile, "CONFIGPATH=config/site.txt\r\n");
    Save(configFile, "DRAVO_LANGUAGE=\"9\"\r\nFILESIN=\"files/in\"\r\nFILESOUT=\"files/out\"\r\n");
  }

  host::SharedExchange Request(host::Named<Text> variables = {}) const {
    auto exchange = std::make_shared<host::Exchange>();
    exchange->serverVariables = std::move(variables);
    exchange->serverVariables.emplace(u"PATH_TRANSLATED", page);
    exchange->serverVariables.emplace(u"HTTP_HOST", u"shop.example");
    return exchange;
  }

  // Stays ahead of the paths built from it, since members are initialised in order of declaration.
  const Text folder = u"C:\\shop\\";
  const Text page = folder + u"default.asp";
  const Text configFile = folder + u"CONFIG\\SITE.TXT";
  const Text settingsFile = u"C:\\windows\\ZelmoraTranslate.INI";
};

}  // namespace zelmora
