// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/deferred_libraries.h"

#if KELVARO_DEFERRED_LIBRARIES
#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace kelvaro::deferred {
namespace {

struct Opened {
  const char* file;  // the library's run-time name (its SONAME), found at configure time
  const char* use;   // what the app needs it for, for the message when it is missing
  std::once_flag once;
  void* handle = nullptr;
};

std::array<Opened, 4>& Libraries() {
  static std::array<Opened, 4> libraries{{
      {KELVARO_SONAME_CURL, "web requests", {}, nullptr},
      {KELVARO_SONAME_ZIP, "backups", {}, nullptr},
      {KELVARO_SONAME_CRYPTO, "backup checksums", {}, nullptr},
      {KELVARO_SONAME_PDF, "month statements", {}, nullptr},
  }};
  return libraries;
}

[[noreturn]] void Missing(const Opened& library, const std::string& what) {
  const char* why = dlerror();
  std::fprintf(stderr, "kelvaro: %s %s (%s); the app needs it for %s.\n", library.file,
               what.c_str(), why ? why : "no reason given", library.use);
  std::fflush(stderr);
  std::abort();
}

}  // namespace

void* Symbol(Library library, const char* symbol) {
  Opened& opened = Libraries()[static_cast<size_t>(library)];
  std::call_once(opened.once, [&opened] {
    // Its own symbols stay out of the global scope: only the lookups below reach them.
    opened.handle = dlopen(opened.file, RTLD_NOW | RTLD_LOCAL);
    if (!opened.handle) Missing(opened, "cannot be opened");
  });
  void* address = dlsym(opened.handle, symbol);
  if (!address) Missing(opened, std::string("has no ") + symbol);
  return address;
}

}  // namespace kelvaro::deferred
#endif
