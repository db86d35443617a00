// The culture itself: its data with the names folded once, and the operations of Culture
// passed to the number and date routines.
#include "platform/culture.h"

#include <array>
#include <cstdlib>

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

void FoldNames(CultureData& d) {
  d.folded.months = FoldAll(d.months);
  d.folded.genitiveMonths = FoldAll(d.genitiveMonths);
  d.folded.abbrevMonths = FoldAll(d.abbrevMonths);
  d.folded.abbrevGenitiveMonths = FoldAll(d.abbrevGenitiveMonths);
  d.folded.days = FoldAll(d.days);
  d.folded.abbrevDays = FoldAll(d.abbrevDays);
  d.folded.marks = FoldAll(std::array<std::string, 2>{d.am, d.pm});
  d.folded.markInitials =
      FoldAll(std::array<std::string, 2>{FirstCharacter(d.am), FirstCharacter(d.pm)});
}

class DataCulture final : public Culture {
 public:
  explicit DataCulture(CultureData data) : d_(std::move(data)) { FoldNames(d_); }

  std::string Name() const override { return d_.name; }

  std::string FormatN2(double value) const override { return FormatFixed(value, 2, true, d_); }
  std::string FormatF0(double value) const override { return FormatFixed(value, 0, false, d_); }
  std::string FormatShortest(double value) const override { return FormatShortestOf(value, d_); }
  std::string FormatShortest(float value) const override { return FormatShortestOf(value, d_); }
  std::string FormatD2(int value) const override { return FormatTwoDigits(value, d_); }

  std::string FormatDate(const DateTime& value, const std::string& pattern) const override {
    return FormatWithPattern(value, pattern, d_);
  }
  std::string FormatGeneral(const DateTime& value) const override {
    return FormatWithPattern(value, GeneralPattern(), d_);
  }
  std::string ShortDatePattern() const override { return d_.shortDate; }
  std::string LongTimePattern() const override { return d_.longTime; }
  std::string MonthName(int month) const override { return Pick(d_.months, month - 1); }
  std::string AbbreviatedMonthName(int month) const override {
    return Pick(d_.abbrevMonths, month - 1);
  }
  std::string DayName(int dayOfWeek) const override { return Pick(d_.days, dayOfWeek); }
  std::string AbbreviatedDayName(int dayOfWeek) const override {
    return Pick(d_.abbrevDays, dayOfWeek);
  }
  std::string AmDesignator() const override { return d_.am; }
  std::string PmDesignator() const override { return d_.pm; }

  std::optional<DateTime> ParseExact(const std::string& text,
                                     const std::string& pattern) const override {
    return ParseWithPattern(text, pattern, d_, false);
  }
  std::optional<DateTime> ParseGeneral(const std::string& text) const override {
    const std::string_view s = TrimWhite(text);
    for (const std::string& pattern :
         {GeneralPattern(), d_.shortDate, std::string("dd MMMM yyyy")}) {
      if (auto value = ParseWithPattern(s, pattern, d_, true)) return value;
    }
    return std::nullopt;
  }
  std::optional<double> ParseDouble(const std::string& text) const override {
    return ParseDecimalDouble(text, d_);
  }
  std::optional<float> ParseFloat(const std::string& text) const override {
    return ParseDecimalFloat(text, d_);
  }
  std::optional<int32_t> ParseInt(const std::string& text) const override {
    return ParseWhole(text, d_);
  }

 private:
  std::string GeneralPattern() const { return d_.shortDate + " " + d_.longTime; }

  template <size_t N>
  static std::string Pick(const std::array<std::string, N>& names, int index) {
    return index >= 0 && static_cast<size_t>(index) < N ? names[static_cast<size_t>(index)] : "";
  }

  CultureData d_;
};

}  // namespace

std::unique_ptr<Culture> MakeCulture(const std::string& name, Log* log) {
  const std::string wanted = name.empty() ? SystemCultureName() : name;
  const auto resolved = Resolve(wanted);
  std::string note;
  ResolvedLocale use;
  if (resolved && IcuHasLanguage(resolved->language)) {
    use = *resolved;
  } else {
    const bool maldives = resolved && resolved->country == "MV";
    use = *Resolve(maldives ? "en-MV" : "en-US");
    note = " (" + (resolved ? resolved->tag : wanted) + " has no data)";
  }
  if (log) log->Info("Culture in use: " + use.tag + note);
  return std::make_unique<DataCulture>(IcuData(use.tag, use.localeId));
}

std::unique_ptr<Culture> MakeInvariantCulture() {
  return std::make_unique<DataCulture>(InvariantData());
}

}  // namespace kelvaro
