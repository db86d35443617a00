#include "platform/text.h"

#include <unicode/ucasemap.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace kelvaro {

std::string UpperCase(const std::string& utf8, const std::string& cultureName) {
  std::string locale = cultureName;
  std::replace(locale.begin(), locale.end(), '-', '_');
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UCaseMap, decltype(&ucasemap_close)> map(
      ucasemap_open(locale.c_str(), 0, &status), &ucasemap_close);
  if (U_FAILURE(status)) return utf8;
  std::vector<char> out(utf8.size() + 16);
  for (int attempt = 0; attempt < 2; ++attempt) {
    status = U_ZERO_ERROR;
    const int32_t n = ucasemap_utf8ToUpper(map.get(), out.data(), static_cast<int32_t>(out.size()),
                                           utf8.data(), static_cast<int32_t>(utf8.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      out.resize(static_cast<size_t>(n) + 1);
      continue;
    }
    if (U_FAILURE(status)) return utf8;
    return std::string(out.data(), static_cast<size_t>(n));
  }
  return utf8;
}

}  // namespace kelvaro
