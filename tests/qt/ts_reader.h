// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of a Qt Linguist catalogue source (.ts), for the tests that check the
// translations and what the screens show.
#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

namespace kelvaro::test {

struct TsMessage {
  QString context;
  QString source;
  QStringList forms;  // the translation, or its numerus forms
  bool unfinished = false;
};

// Every current message (vanished and obsolete ones left out); `error` gets why a text that
// is no catalogue does not read.
std::vector<TsMessage> ReadTs(const QByteArray& ts, QString* error = nullptr);
// The Dhivehi catalogue's source, translations/kelvaro_dv.ts.
QByteArray DhivehiCatalogueSource();

// Whether a text says something in English: a word of Latin letters other than the places
// (%1, %n) and the codes and names that stay as they are (MVR, TLQ, CSV, Telegram, ...).
bool SaysSomethingInEnglish(QString text);
// A pattern that matches the shown text of a source: its places stand for any text.
QRegularExpression ShownPattern(const QString& source);

}  // namespace kelvaro::test
