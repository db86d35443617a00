// SPDX-License-Identifier: GPL-3.0-or-later
// Libraries that only some tasks need (web requests, backups, month statements) are opened
// the first time one of their functions is called, not by the program loader at start: each
// costs the window's first frame milliseconds of loading and relocating, and most starts use
// none of them before the first frame is drawn. The code that uses them includes their own
// headers and calls them as usual; the functions it calls are defined here, once each, by
// KELVARO_DEFERRED, as a call through the real function's address, looked up on first use.
#pragma once

namespace kelvaro::deferred {

enum class Library { Curl, Zip, Crypto, Pdf };

// The address of `symbol` in `library`, which is opened on the first call for it (once, from
// any thread). A library or function that is missing is a broken installation: the reason
// goes to standard error and the program ends, as the loader would have ended it at start.
void* Symbol(Library library, const char* symbol);

}  // namespace kelvaro::deferred

// Defines the C function `name` (declared by the library's own header, so the compiler checks
// the parameters against it) as a call to the library's function of that name.
#define KELVARO_DEFERRED(library, ret, name, params, args)                          \
  extern "C" ret name params {                                                      \
    static const auto real = reinterpret_cast<decltype(&::name)>(                   \
        ::kelvaro::deferred::Symbol(::kelvaro::deferred::Library::library, #name)); \
    return real args;                                                               \
  }

// The library's function `name`, for a library that other code of the program links as usual
// (the window links fontconfig): a definition by KELVARO_DEFERRED would take that code's calls
// too, and open the deferred library for them. Looked up on each use, so for rare calls only.
#if KELVARO_DEFERRED_LIBRARIES
#define KELVARO_DEFERRED_CALL(library, name) \
  (reinterpret_cast<decltype(&::name)>(      \
      ::kelvaro::deferred::Symbol(::kelvaro::deferred::Library::library, #name)))
#else
#define KELVARO_DEFERRED_CALL(library, name) (&::name)
#endif
