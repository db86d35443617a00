// SPDX-License-Identifier: GPL-3.0-or-later
// The culture readers under every culture the app is used with: numbers, whole numbers, time
// spans, times of day, the wheel's times, the general date reader and exact dates by the
// app's own patterns. The first line is the text read; a second line, when there is one, is
// also tried as a date pattern (reading and formatting with it).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "recording/fare.h"
#include "recording/time_entry.h"
#include "records/csv_import_rows.h"

namespace {

using namespace kelvaro;

struct Cultures {
  Log log;
  std::vector<std::unique_ptr<Culture>> all;
  std::unique_ptr<Culture> invariant = MakeInvariantCulture();
  Cultures() {
    for (const char* name : {"en-US", "en-GB", "de-DE", "en-MV"})
      all.push_back(MakeCulture(name, &log));
  }
};

const std::vector<std::string> kPatterns = {"ddMMyyyy",
                                            "HH:mm",
                                            "yyyy-MM-dd",
                                            "MMMM yyyy",
                                            "dd MMMM yyyy",
                                            "M/d/yyyy h:mm:ss tt",
                                            "dd/MM/yyyy HH:mm:ss",
                                            "d/M/yyyy",
                                            "dddd, dd MMM yy",
                                            "h:mm tt",
                                            "fffffff"};

bool Exists(const DateTime& d) {
  return DateTime::IsValid(d.year, d.month, d.day, d.hour, d.minute, d.second) &&
         d.millisecond >= 0 && d.millisecond < 1000;
}

void ReadDate(const Culture& culture, const std::string& text, const std::string& pattern) {
  if (auto date = culture.ParseExact(text, pattern)) {
    fuzz::Require(Exists(*date), "ParseExact gave a date that does not exist");
    culture.FormatDate(*date, pattern);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Cultures cultures;
  const auto lines = fuzz::Lines(fuzz::Text(data, size));
  const std::string& text = lines[0];
  for (const auto& culture : cultures.all) {
    if (auto d = culture->ParseDouble(text)) {
      fuzz::Require(std::isfinite(*d), "ParseDouble read a value that is not finite");
      culture->FormatN2(*d);
      culture->FormatShortest(*d);
    }
    if (auto f = culture->ParseFloat(text)) {
      fuzz::Require(std::isfinite(*f), "ParseFloat read a value that is not finite");
      culture->FormatF0(*f);
    }
    culture->ParseInt(text);
    if (auto date = culture->ParseGeneral(text)) {
      fuzz::Require(Exists(*date), "ParseGeneral gave a date that does not exist");
      culture->FormatGeneral(*date);
    }
    ReadWheelTime(text, *culture);
    for (const std::string& pattern : kPatterns) ReadDate(*culture, text, pattern);
    if (lines.size() > 1) ReadDate(*culture, text, lines[1]);
    for (ImportPass pass : {ImportPass::First, ImportPass::Second})
      ReadImportDate(text, pass, *culture, *cultures.invariant);
  }
  ParseTimeSpan(text);
  fare::ReadTimeOfDay(text);
  return 0;
}
