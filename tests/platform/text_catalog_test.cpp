// SPDX-License-Identifier: GPL-3.0-or-later
// The .qm reader against catalogues lrelease made, and the catalogues in use.
#include "platform/text_catalog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/test_language.h"
#include "support/test_support.h"

namespace kelvaro {
namespace {

// Reads a compiled Dhivehi test catalogue and checks it at two levels. The first tests parse its
// bytes and look texts up directly by context, source and disambiguation, then damage the bytes to
// see them refused. The later ones go through Tr and the texts functions, which use catalogues
// shared by the whole program, with English behind the chosen language; their fixture clears that
// shared state after each test.
std::string FixtureBytes() {
  std::ifstream in(test::TestTranslationsDir() + "/kelvaro_dv.qm", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A failed parse is recorded without stopping the test, and an empty catalogue is returned, so
// later lookups find nothing instead of reading a missing value.
TextCatalog Fixture() {
  auto catalog = TextCatalog::Parse(FixtureBytes());
  EXPECT_TRUE(catalog.has_value()) << (catalog ? "" : catalog.error());
  return catalog ? std::move(*catalog) : TextCatalog();
}

std::string One(const TextCatalog& catalog, const char* context, const char* source,
                const char* disambiguation = "") {
  const auto* forms = catalog.Find(context, source, disambiguation);
  return forms && forms->size() == 1 ? forms->front() : "<none>";
}

TEST(TextCatalog, FindsTextsByContextAndDisambiguation) {
  const TextCatalog catalog = Fixture();
  EXPECT_EQ(catalog.language(), "dv");
  struct Case {
    const char *context, *source, *disambiguation, *found;
  } cases[] = {
      {"History", "~ Expense ~", "", "~ ޚަރަދު ~"},
      {"Fixture", "Open", "", "ހުޅުވާ"},
      {"Other", "Open", "", "other-open"},        // the same source in another context
      {"Fixture", "Open", "a file", "ފައިލް ހުޅުވާ"},   // the disambiguated entry
      {"Other", "Open", "a file", "other-open"},  // no entry of its own: the plain one
      {"Fixture", "Truck", "", "🚚"},              // a pair of UTF-16 surrogates
      {"Fixture", "Save", "", "<none>"},          // unfinished: lrelease leaves it out
      {"Fixture", "Missing", "", "<none>"},
      {"History", "Open", "", "<none>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(One(catalog, c.context, c.source, c.disambiguation), c.found)
        << c.context << " / " << c.source << " / " << c.disambiguation;
}

TEST(TextCatalog, PluralFormsFollowTheCataloguesRules) {
  const TextCatalog catalog = Fixture();
  const auto* forms = catalog.Find("History", "%n trip(s)");
  ASSERT_NE(forms, nullptr);
  ASSERT_EQ(forms->size(), 3u);
  // Dhivehi's rules as lrelease writes them: one, two, and every other count.
  for (auto [n, form] : {std::pair{1, 0}, {2, 1}, {0, 2}, {3, 2}, {11, 2}, {102, 2}})
    EXPECT_EQ(catalog.FormFor(n), static_cast<size_t>(form)) << n;
}

TEST(TextCatalog, DamagedFilesAreRefused) {
  const std::string good = FixtureBytes();
  ASSERT_TRUE(TextCatalog::Parse(good).has_value());
  std::string wrongMagic = good;
  // Flipping bits keeps the length unchanged, so the magic is the one thing wrong with this copy.
  wrongMagic[3] ^= 0x55;
  std::string hugeSection = good;  // the first section's length points far past the end
  // The new length is the largest signed 32-bit value, so a reader that adds it to an offset in
  // that type would overflow instead of seeing the end.
  hugeSection.replace(17, 4, "\x7f\xff\xff\xff");
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {{"empty", ""},
               {"magic only, cut", good.substr(0, 10)},
               {"wrong magic", wrongMagic},
               {"cut by one byte", good.substr(0, good.size() - 1)},
               {"cut in half", good.substr(0, good.size() / 2)},
               {"section past the end", hugeSection}};
  for (const Case& c : cases) {
    auto parsed = TextCatalog::Parse(c.bytes);
    EXPECT_FALSE(parsed.has_value()) << c.name;
    if (!parsed) {
      EXPECT_FALSE(parsed.error().empty()) << c.name;
    }
  }
  // Cut anywhere, a file is refused or reads as part of the whole: never a text it lacks.
  const TextCatalog whole = *TextCatalog::Parse(good);
  for (size_t cut = 0; cut < good.size(); ++cut) {
    auto parsed = TextCatalog::Parse(good.substr(0, cut));
    // Refusal is a valid outcome for a cut file. When a shorter file does parse, each History text
    // in it must equal the one in the whole catalogue.
    if (!parsed) continue;
    for (const auto& [key, forms] : parsed->messagesIn("History")) {
      const auto* same = whole.Find(std::get<0>(key), std::get<1>(key), std::get<2>(key));
      ASSERT_NE(same, nullptr) << cut;
      EXPECT_EQ(*same, forms) << cut;
    }
  }
}

class TextsInUse : public ::testing::Test {
 protected:
  // The catalogues in use outlive a single test, so without this a language set here would carry
  // over into the next one.
  void TearDown() override { texts::Use({}); }
};

TEST_F(TextsInUse, EnglishIsTheSourceWithItsOwnPlurals) {
  EXPECT_EQ(texts::Language(), "en");
  EXPECT_EQ(Tr("History", "~ Expense ~"), "~ Expense ~");
  for (auto [n, shown] : {std::pair{0, "0 trips"}, {1, "1 trip"}, {2, "2 trips"}, {11, "11 trips"}})
    EXPECT_EQ(Tr("History", "%n trip(s)", nullptr, n), shown);
  EXPECT_EQ(Tr("History", ", %n expense(s)", nullptr, 1), ", 1 expense");
  // A plural the catalogue lacks is its source with the count.
  EXPECT_EQ(Tr("Nowhere", "%n box(es)", nullptr, 2), "2 box(es)");
}

TEST_F(TextsInUse, ALanguageShowsItsTextsAndFallsBackToEnglish) {
  test::TestDhivehi dhivehi;
  EXPECT_EQ(texts::Language(), "dv");
  EXPECT_EQ(Tr("History", "~ Expense ~"), "~ ޚަރަދު ~");
  EXPECT_EQ(Tr("Fixture", "Open", "a file"), "ފައިލް ހުޅުވާ");
  // The count picks the form and then replaces %n: 2 takes the form marked (two), while 5 takes
  // the general one.
  EXPECT_EQ(Tr("History", "%n trip(s)", nullptr, 2), "2 ދަތުރު (two)");
  EXPECT_EQ(Tr("History", "%n trip(s)", nullptr, 5), "5 ދަތުރު");
  EXPECT_EQ(Tr("Fixture", "Save"), "Save");  // untranslated: the source
  // A plural Dhivehi lacks comes from the English catalogue.
  EXPECT_EQ(Tr("History", ", %n expense(s)", nullptr, 2), ", 2 expenses");
  EXPECT_EQ(texts::InUse().size(), 2u);
}

TEST_F(TextsInUse, ComposedTextsAreShownThroughTheirSource) {
  EXPECT_EQ(texts::Shown("Banner", "Success"), "Success");
  test::TestDhivehi dhivehi;
  struct Case {
    const char *english, *shown;
  } cases[] = {
      {"Success", "ކާމިޔާބު"},
      {"The trips could not be exported as a CSV file: disk full", "ދަތުރުތައް CSV އަށް ނުނެރުނު: disk full"},
      {"Entry 3 of 40 is damaged", "40 ގެ ތެރެއިން 3 ގެ ލިޔުން ހަލާކު"},  // places reordered
      {"The trips could not be exported", "The trips could not be exported"},
      {"Something else", "Something else"},
  };
  // Shown gets a finished English text, so it has to recover the filled-in parts: 3 and 40 are
  // taken out of the entry message and put back in the translation's order, 40 first. The export
  // message without a reason matches no source and stays English.
  for (const Case& c : cases) EXPECT_EQ(texts::Shown("Banner", c.english), c.shown) << c.english;
  EXPECT_EQ(texts::Shown("History", "Success"), "Success");  // another context's text
}

TEST_F(TextsInUse, ALanguageWithoutACatalogueChangesNothing) {
  test::TestDhivehi dhivehi;
  // The last two are paths that lead to a language which does exist, yet they are refused as
  // names. A refusal must leave the current language in place.
  for (const char* language : {"fr", "../dv", "dv/../dv"}) {
    auto set = texts::SetLanguage(test::TestTranslationsDir(), language);
    EXPECT_FALSE(set.has_value()) << language;
  }
  EXPECT_EQ(texts::Language(), "dv");
  EXPECT_EQ(Tr("History", "~ Expense ~"), "~ ޚަރަދު ~");
  ASSERT_TRUE(texts::SetLanguage(test::TestTranslationsDir(), "en").has_value());
  EXPECT_EQ(Tr("History", "~ Expense ~"), "~ Expense ~");
}

}  // namespace
}  // namespace kelvaro
