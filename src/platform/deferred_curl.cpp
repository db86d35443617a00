// SPDX-License-Identifier: GPL-3.0-or-later
// libcurl's functions that the web layer calls, opened on the first transfer.
#include "platform/deferred_libraries.h"

#if KELVARO_DEFERRED_LIBRARIES
// The header's type-checking macros would stand in for the definitions below.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>

KELVARO_DEFERRED(Curl, CURLcode, curl_global_init, (long flags), (flags))
KELVARO_DEFERRED(Curl, curl_version_info_data*, curl_version_info, (CURLversion v), (v))
KELVARO_DEFERRED(Curl, CURL*, curl_easy_init, (void), ())
KELVARO_DEFERRED(Curl, void, curl_easy_cleanup, (CURL * curl), (curl))
KELVARO_DEFERRED(Curl, const char*, curl_easy_strerror, (CURLcode code), (code))
KELVARO_DEFERRED(Curl, CURLM*, curl_multi_init, (void), ())
KELVARO_DEFERRED(Curl, CURLMcode, curl_multi_cleanup, (CURLM * multi), (multi))
KELVARO_DEFERRED(Curl, CURLMcode, curl_multi_add_handle, (CURLM * multi, CURL* curl), (multi, curl))
KELVARO_DEFERRED(Curl, CURLMcode, curl_multi_remove_handle, (CURLM * multi, CURL* curl),
                 (multi, curl))
KELVARO_DEFERRED(Curl, CURLMcode, curl_multi_perform, (CURLM * multi, int* running),
                 (multi, running))
KELVARO_DEFERRED(Curl, CURLMsg*, curl_multi_info_read, (CURLM * multi, int* left), (multi, left))
KELVARO_DEFERRED(Curl, CURLMcode, curl_multi_poll,
                 (CURLM * multi, struct curl_waitfd extra[], unsigned int count, int ms, int* ret),
                 (multi, extra, count, ms, ret))
KELVARO_DEFERRED(Curl, struct curl_slist*, curl_slist_append,
                 (struct curl_slist * list, const char* data), (list, data))
KELVARO_DEFERRED(Curl, void, curl_slist_free_all, (struct curl_slist * list), (list))

namespace {

// The one argument after the option, read as the kind the option's number says it is (the
// ranges libcurl itself reads them by) and passed on as that kind.
template <typename Fn>
CURLcode ForwardOption(Fn real, CURL* curl, CURLoption option, va_list rest) {
  if (option < CURLOPTTYPE_OBJECTPOINT) return real(curl, option, va_arg(rest, long));
  if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB)
    return real(curl, option, va_arg(rest, curl_off_t));
  // Object, function and blob options all take a pointer.
  return real(curl, option, va_arg(rest, void*));
}

}  // namespace

// The signatures are libcurl's own: the last named parameter is an enum, which clang flags for
// va_start although these enums are int-sized and the default promotions leave them as they are.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif

extern "C" CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
  static const auto real = reinterpret_cast<decltype(&::curl_easy_setopt)>(
      kelvaro::deferred::Symbol(kelvaro::deferred::Library::Curl, "curl_easy_setopt"));
  va_list rest;
  va_start(rest, option);
  const CURLcode result = ForwardOption(real, curl, option, rest);
  va_end(rest);
  return result;
}

// Every kind of information is answered through a pointer.
extern "C" CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
  static const auto real = reinterpret_cast<decltype(&::curl_easy_getinfo)>(
      kelvaro::deferred::Symbol(kelvaro::deferred::Library::Curl, "curl_easy_getinfo"));
  va_list rest;
  va_start(rest, info);
  void* answer = va_arg(rest, void*);
  va_end(rest);
  return real(curl, info, answer);
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
#endif
