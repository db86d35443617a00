// SPDX-License-Identifier: GPL-3.0-or-later
// The month statement's layout over any entries: the input is cut into records at each 0x1E
// byte (so details may hold line breaks), the first record being the driver's name and each
// other one an entry, its fields cut at tabs (details, start, end, date, amount; details
// starting with "-" make an expense). The statement must be written, and the file must hold as
// many pages as its "Page N of M" says.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/culture.h"
#include "records/statement_pdf.h"

namespace {

using namespace kelvaro;

std::vector<std::string> Split(const std::string& line, char at) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = line.find(at, start)) != std::string::npos; start = end + 1)
    parts.push_back(line.substr(start, end - start));
  parts.push_back(line.substr(start));
  return parts;
}

// Page objects of the file cairo wrote ("/Type /Page", not "/Type /Pages").
int PagesIn(const std::string& pdf) {
  int pages = 0;
  const std::string key = "/Type /Page";
  for (size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1))
    if (at + key.size() < pdf.size() && pdf[at + key.size()] != 's') ++pages;
  return pages;
}

struct Folder {
  std::string path;
  Folder() {
    char name[] = "/tmp/kelvaro-fuzz-statement-XXXXXX";
    path = mkdtemp(name) ? name : "/tmp";
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  static const std::unique_ptr<Culture> culture = MakeCulture("en-US", nullptr);
  const auto lines = Split(fuzz::Text(data, size), '\x1e');
  if (lines.size() > 400) return 0;  // the layout's cost grows with the entries, not its paths
  StatementHeader header{lines[0], "P-4471", "20417", "August 2024", "1 September 2024 08:00"};
  std::vector<TripEntry> entries;
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto fields = Split(lines[i], '\t');
    TripEntry e;
    e.TripID = static_cast<int32_t>(i);
    e.TripType = !fields[0].empty() && fields[0][0] == '-' ? "Credit" : "Debit";
    e.Details = fields[0];
    if (fields.size() > 1) e.TripStart = fields[1];
    if (fields.size() > 2) e.TripEnd = fields[2];
    e.Date = fields.size() > 3 ? fields[3] : "05082024";
    const float amount = fields.size() > 4 ? std::strtof(fields[4].c_str(), nullptr) : 100;
    (e.IsExpense() ? e.Expense : e.Amount) = amount;
    e.IsPaid = i % 2 == 0;
    entries.push_back(std::move(e));
  }
  const std::string path = folder.path + "/statement.pdf";
  const StatementResult result = WriteStatementPdf(path, header, entries, *culture);
  fuzz::Require(result.ok, "the statement was not written");
  std::ifstream in(path, std::ios::binary);
  const std::string pdf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  fuzz::Require(PagesIn(pdf) == result.pages, "the file's pages differ from its page count");
  return 0;
}
