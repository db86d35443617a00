// SPDX-License-Identifier: GPL-3.0-or-later
// The culture itself: its data with the names folded once, and the operations of Culture
// passed to the number and date routines.
#include "platform/culture.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>

#include "platform/culture_parts.h"
#include "platform/log.h"

namespace kelvaro {

namespace {

using namespace culture_detail;

template <size_t N>
std::array<std::string, N> FoldAll(const std::array<std::string, N>& names) {
  std::array<std::string, N> out;
  for (size_t i = 0; i < N; ++i) out[i] = FoldCase(names[i]);
  return out;
}

// Prepares the case-folded copies that reading compares against, so names need not be folded on
// each parse. Must run after the last change to the names, or the copies would no longer match
// them.
void FoldNames(CultureData& d) {
  d.folded.months = FoldAll(d.months);
  d.folded.genitiveMonths = FoldAll(d.genitiveMonths);
  d.folded.abbrevMonths = FoldAll(d.abbrevMonths);
  d.folded.abbrevGenitiveMonths = FoldAll(d.abbrevGenitiveMonths);
  d.folded.days = FoldAll(d.days);
  d.folded.abbrevDays = FoldAll(d.abbrevDays);
  // AM is at index 0 and PM at 1, in the initials below as well.
  d.folded.marks = FoldAll(std::array<std::string, 2>{d.am, d.pm});
  d.folded.markInitials =
      FoldAll(std::array<std::string, 2>{FirstCharacter(d.am), FirstCharacter(d.pm)});
}

class DataCulture final : public Culture {
 public:
  // Wraps finished data in a loader, so both constructors go through Gather and its folding.
  explicit DataCulture(CultureData data) : load_([data = std::move(data)] { return data; }) {}
  // The data is gathered (from ICU) the first time it is needed: a culture made at start
  // costs nothing until the first text is formatted or read.
  explicit DataCulture(std::function<CultureData()> load) : load_(std::move(load)) {}

  std::string Name() const override { return d().name; }

  std::string FormatN2(double value) const override { return FormatFixed(value, 2, true, d()); }
  std::string FormatF0(double value) const override { return FormatFixed(value, 0, false, d()); }
  std::string FormatShortest(double value) const override { return FormatShortestOf(value, d()); }
  std::string FormatShortest(float value) const override { return FormatShortestOf(value, d()); }
  std::string FormatD2(int value) const override { return FormatTwoDigits(value, d()); }

  std::string FormatDate(const DateTime& value, const std::string& pattern) const override {
    return FormatWithPattern(value, pattern, d());
  }
  std::string FormatGeneral(const DateTime& value) const override {
    return FormatWithPattern(value, GeneralPattern(), d());
  }
  std::string ShortDatePattern() const override { return d().shortDate; }
  std::string LongTimePattern() const override { return d().longTime; }
  // Months are counted from 1 and the array from 0; the weekday methods pass their index unchanged
  // because Sunday is already 0.
  std::string MonthName(int month) const override { return Pick(d().months, month - 1); }
  std::string AbbreviatedMonthName(int month) const override {
    return Pick(d().abbrevMonths, month - 1);
  }
  std::string DayName(int dayOfWeek) const override { return Pick(d().days, dayOfWeek); }
  std::string AbbreviatedDayName(int dayOfWeek) const override {
    return Pick(d().abbrevDays, dayOfWeek);
  }
  std::string AmDesignator() const override { return d().am; }
  std::string PmDesignator() const override { return d().pm; }

  std::optional<DateTime> ParseExact(const std::string& text,
                                     const std::string& pattern) const override {
    return ParseWithPattern(text, pattern, d(), false);
  }
  std::optional<DateTime> ParseGeneral(const std::string& text) const override {
    const std::string_view s = TrimWhite(text);
    // Tried in this order and the first match wins. The true passed below, where ParseExact passes
    // false, is what allows a single digit in two-digit fields.
    for (const std::string& pattern :
         {GeneralPattern(), d().shortDate, std::string("dd MMMM yyyy")}) {
      if (auto value = ParseWithPattern(s, pattern, d(), true)) return value;
    }
    return std::nullopt;
  }
  std::optional<double> ParseDouble(const std::string& text) const override {
    return ParseDecimalDouble(text, d());
  }
  std::optional<float> ParseFloat(const std::string& text) const override {
    return ParseDecimalFloat(text, d());
  }
  std::optional<int32_t> ParseInt(const std::string& text) const override {
    return ParseWhole(text, d());
  }

 private:
  std::string GeneralPattern() const { return d().shortDate + " " + d().longTime; }

  template <size_t N>
  static std::string Pick(const std::array<std::string, N>& names, int index) {
    // An index outside the array gives an empty string: MonthName(0) asks for -1 and gets "".
    return index >= 0 && static_cast<size_t>(index) < N ? names[static_cast<size_t>(index)] : "";
  }

  // One acquire load once gathered: the number and date routines ask for it on every call.
  const CultureData& d() const {
    // Pairs with the release store in Gather: a thread that sees true here also sees data_
    // completely filled.
    if (!ready_.load(std::memory_order_acquire)) Gather();
    return data_;
  }
  void Gather() const {
    // Threads that arrive together wait for one of them to gather. If the loader throws, the flag
    // stays unset and the next call tries again.
    std::call_once(gathered_, [this] {
      data_ = load_();
      // Comes after load_, which may have put Dhivehi names in place of the culture's own.
      FoldNames(data_);
      // The loader is not needed again, and dropping it frees what it captured, such as the second
      // copy of data given to the first constructor.
      load_ = nullptr;
      // Must stay last: from here on other threads read data_ without waiting.
      ready_.store(true, std::memory_order_release);
    });
  }

  // These members are mutable because the const formatting and reading methods trigger the
  // gathering.
  mutable std::function<CultureData()> load_;
  mutable std::once_flag gathered_;
  mutable std::atomic<bool> ready_{false};
  mutable CultureData data_;
};

}  // namespace

std::unique_ptr<Culture> MakeCulture(const std::string& name, Log* log, Language language) {
  const std::string wanted = name.empty() ? SystemCultureName() : name;
  const auto resolved = Resolve(wanted);
  std::string note;
  ResolvedLocale use;
  if (resolved && IcuHasLanguage(resolved->language)) {
    use = *resolved;
  } else {
    // "dv-MV" becomes "en-MV" when ICU has no data for its language, since the country is still
    // known. A name that does not resolve at all has no country and becomes "en-US".
    const bool maldives = resolved && resolved->country == "MV";
    use = *Resolve(maldives ? "en-MV" : "en-US");
    note = " (" + (resolved ? resolved->tag : wanted) + " has no data)";
  }
  // Logged here rather than on gathering, so the choice is on record even if no text is ever
  // formatted.
  if (log) log->Info("Culture in use: " + use.tag + note);
  // The captures are copies because the loader runs after this function has returned.
  return std::make_unique<DataCulture>([use, language] {
    CultureData data = IcuData(use.tag, use.localeId);
    if (language == Language::Dhivehi) UseDhivehiNames(data);
    return data;
  });
}

std::unique_ptr<Culture> MakeInvariantCulture() {
  // The data is built at once here; just the folding waits for the first use.
  return std::make_unique<DataCulture>(InvariantData());
}

}  // namespace kelvaro
