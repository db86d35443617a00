// SPDX-License-Identifier: GPL-3.0-or-later
#include "ts_reader.h"

#include <QFile>
#include <QXmlStreamReader>

namespace kelvaro::test {

namespace {

// Streams a Qt Linguist catalogue into TsMessage records and offers two text checks that share the
// placeholder pattern here. SaysSomethingInEnglish removes the placeholders before looking for
// words, while ShownPattern turns them into wildcards.
const QRegularExpression& Place() {
  static const QRegularExpression place("%(L?[0-9]+|n)");
  return place;
}

}  // namespace

std::vector<TsMessage> ReadTs(const QByteArray& ts, QString* error) {
  std::vector<TsMessage> messages;
  QXmlStreamReader xml(ts);
  // One record is reused: the context read from a name element carries over to the messages after
  // it, while each message element resets the other fields.
  TsMessage m;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == u"name") {
      m.context = xml.readElementText();
    } else if (name == u"message") {
      m.source.clear();
      m.forms.clear();
      m.unfinished = false;
    } else if (name == u"source") {
      m.source = xml.readElementText();
    } else if (name == u"translation") {
      const QString type = xml.attributes().value("type").toString();
      if (type == "vanished" || type == "obsolete") {
        xml.skipCurrentElement();
        continue;
      }
      m.unfinished = type == "unfinished";
      // A plain translation's text, or its numerus forms.
      QString text;
      // Stops at the closing translation tag, or at the end of broken input. readElementText
      // consumes a whole numerusform, so its words do not also land in text.
      while (!(xml.isEndElement() && xml.name() == u"translation") && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement() && xml.name() == u"numerusform") m.forms << xml.readElementText();
      }
      // An empty translation still gets one empty form, so forms is never empty in a returned
      // message.
      if (m.forms.isEmpty()) m.forms << text;
      messages.push_back(m);
    }
  }
  if (xml.hasError() && error) *error = xml.errorString();
  return messages;
}

QByteArray DhivehiCatalogueSource() {
  QFile file(KELVARO_SOURCE_DIR "/translations/kelvaro_dv.ts");
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool SaysSomethingInEnglish(QString text) {
  static const QStringList kept = {"MVR",      "TLQ",     "CSV",       "PDF",           "QR",
                                   "PIN",      "ID",      "Rf",        "Kelvaro",       "Vuvuv",
                                   "Telegram", "Aladhan", "RarurUdid", "OpenWeatherMap"};
  text.remove(Place());
  static const QRegularExpression word("[A-Za-z]{2,}");
  // Matching is case-sensitive and single letters do not count: "%1 MVR" gives false, "Total: %1
  // MVR" gives true because of "Total".
  for (auto it = word.globalMatch(text); it.hasNext();)
    if (!kept.contains(it.next().captured(0))) return true;
  return false;
}

QRegularExpression ShownPattern(const QString& source) {
  QString pattern;
  int at = 0;
  for (auto it = Place().globalMatch(source); it.hasNext();) {
    const auto match = it.next();
    // Literal stretches are escaped so their punctuation matches itself: "Record #: %1" matches
    // "Record #: 12".
    pattern += QRegularExpression::escape(source.mid(at, match.capturedStart() - at)) + ".*";
    at = match.capturedEnd();
  }
  // The text after the last place, or the whole source if it has none. Anchoring then demands a
  // full match, and a place may span line breaks.
  pattern += QRegularExpression::escape(source.mid(at));
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                            QRegularExpression::DotMatchesEverythingOption);
}

}  // namespace kelvaro::test
