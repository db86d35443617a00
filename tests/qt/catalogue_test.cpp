// SPDX-License-Identifier: GPL-3.0-or-later
// The Dhivehi catalogue: every text of the app has a finished translation that keeps the
// source's places (%1, %n) and is written in Thaana, unless the source holds nothing but places,
// numbers and names that stay as they are (MVR, TLQ, CSV). The test lists every text that
// falls short, so that one run shows what is left to translate.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "ts_reader.h"

namespace kelvaro::test {
namespace {

QSet<QString> Places(const QString& text) {
  static const QRegularExpression place("%(L?[0-9]+|n)");
  QSet<QString> found;
  for (auto it = place.globalMatch(text); it.hasNext();) found.insert(it.next().captured(0));
  return found;
}

bool HasThaana(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() >= 0x0780 && c.unicode() <= 0x07BF) return true;
  return false;
}

// One line for each message of a .ts that is not translated as it should be.
QStringList UntranslatedTexts(const QByteArray& ts) {
  QStringList faults;
  QString error;
  for (const TsMessage& m : ReadTs(ts, &error)) {
    const QString where = m.context + ": \"" + m.source + "\"";
    if (m.unfinished) {
      faults << where + " is not translated";
      continue;
    }
    for (const QString& form : m.forms) {
      if (form.trimmed().isEmpty()) {
        faults << where + " is not translated";
        break;
      }
      if (Places(form) != Places(m.source)) {
        faults << where + " has other places than its source: \"" + form + "\"";
        break;
      }
      if (SaysSomethingInEnglish(m.source) && !HasThaana(form)) {
        faults << where + " is left in English: \"" + form + "\"";
        break;
      }
    }
  }
  if (!error.isEmpty()) faults << "the catalogue does not read: " + error;
  return faults;
}

TEST(DhivehiCatalogue, TheCheckFindsEachKindOfFault) {
  const struct {
    const char* message;  // inside <message>
    const char* fault;    // the start of the line expected, or "" for none
  } cases[] = {
      {"<source>Save</source><translation>ރައްކާކުރޭ</translation>", ""},
      {"<source>%1 MVR</source><translation>%1 MVR</translation>", ""},
      {"<source>Save</source><translation type=\"unfinished\"></translation>",
       "C: \"Save\" is not translated"},
      {"<source>Save</source><translation type=\"unfinished\">ރައްކާ</translation>",
       "C: \"Save\" is not translated"},
      {"<source>Save</source><translation>Save</translation>", "C: \"Save\" is left in English"},
      {"<source>ID: %1</source><translation>ނަންބަރު: %2</translation>",
       "C: \"ID: %1\" has other places"},
      {"<source>%n trip(s)</source><translation><numerusform>%n ދަތުރު</numerusform>"
       "<numerusform></numerusform></translation>",
       "C: \"%n trip(s)\" is not translated"},
      {"<source>Old</source><translation type=\"vanished\">Old</translation>", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const QByteArray ts = QByteArray("<TS><context><name>C</name><message>") + c.message +
                          "</message></context></TS>";
    const QStringList faults = UntranslatedTexts(ts);
    if (*c.fault == '\0') {
      EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    } else {
      ASSERT_EQ(faults.size(), 1) << faults.join("\n").toStdString();
      EXPECT_TRUE(faults[0].startsWith(c.fault)) << faults[0].toStdString();
    }
  }
}

TEST(DhivehiCatalogue, EveryTextIsTranslated) {
  const QByteArray ts = DhivehiCatalogueSource();
  ASSERT_FALSE(ts.isEmpty()) << "translations/kelvaro_dv.ts does not read";
  const QStringList faults = UntranslatedTexts(ts);
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " texts are not translated as they should be:\n"
                                << faults.join("\n").toStdString();
}

}  // namespace
}  // namespace kelvaro::test
