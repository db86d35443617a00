// SPDX-License-Identifier: GPL-3.0-or-later
// The Dhivehi catalogue: every text of the app has a finished translation that keeps the
// source's places (%1, %n) and is written in Thaana, unless the source holds nothing but places,
// numbers and names that stay as they are (MVR, TLQ, CSV). The test lists every text that
// falls short, so that one run shows what is left to translate.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

namespace kelvaro::test {
namespace {

// Words that stay in Latin letters in a Dhivehi text: codes, the app's and services' names.
const QStringList kKeptWords = {"MVR",
                                "TLQ",
                                "CSV",
                                "PDF",
                                "QR",
                                "PIN",
                                "ID",
                                "Rf",
                                "Kelvaro",
                                "Vuvuv",
                                "Telegram",
                                "Aladhan",
                                "OpenWeatherMap",
                                "ntfy"};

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

// Whether the source says something in English, places and kept words aside.
bool SaysSomething(QString source) {
  static const QRegularExpression place("%(L?[0-9]+|n)");
  source.remove(place);
  for (const QString& word : kKeptWords)
    source.remove(QRegularExpression("\\b" + QRegularExpression::escape(word) + "\\b"));
  static const QRegularExpression word("[A-Za-z]{2,}");
  return source.contains(word);
}

// One line for each message of a .ts that is not translated as it should be.
QStringList UntranslatedTexts(const QByteArray& ts) {
  QStringList faults;
  QXmlStreamReader xml(ts);
  QString context, source;
  QStringList forms;
  bool unfinished = false;
  auto check = [&] {
    const QString where = context + ": \"" + source + "\"";
    if (unfinished) {
      faults << where + " is not translated";
      return;
    }
    for (const QString& form : forms) {
      if (form.trimmed().isEmpty()) {
        faults << where + " is not translated";
        return;
      }
      if (Places(form) != Places(source)) {
        faults << where + " has other places than its source: \"" + form + "\"";
        return;
      }
      if (SaysSomething(source) && !HasThaana(form)) {
        faults << where + " is left in English: \"" + form + "\"";
        return;
      }
    }
  };
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == u"name") {
        context = xml.readElementText();
      } else if (name == u"message") {
        source.clear();
        forms.clear();
        unfinished = false;
      } else if (name == u"source") {
        source = xml.readElementText();
      } else if (name == u"translation") {
        const auto type = xml.attributes().value("type");
        if (type == u"vanished" || type == u"obsolete") {
          xml.skipCurrentElement();
          source.clear();
          continue;
        }
        unfinished = type == u"unfinished";
        // A plain translation's text, or its numerus forms.
        QString text;
        while (!(xml.isEndElement() && xml.name() == u"translation") && !xml.atEnd()) {
          xml.readNext();
          if (xml.isCharacters()) text += xml.text();
          if (xml.isStartElement() && xml.name() == u"numerusform") forms << xml.readElementText();
        }
        if (forms.isEmpty()) forms << text;
        check();
      }
    }
  }
  if (xml.hasError()) faults << "the catalogue does not read: " + xml.errorString();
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
  QFile file(KELVARO_SOURCE_DIR "/translations/kelvaro_dv.ts");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  const QStringList faults = UntranslatedTexts(file.readAll());
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " texts are not translated as they should be:\n"
                                << faults.join("\n").toStdString();
}

}  // namespace
}  // namespace kelvaro::test
