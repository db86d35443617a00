// SPDX-License-Identifier: GPL-3.0-or-later
// The app culture's month and weekday names for the window's own pickers (the date dialog),
// so that they name months and days as the rest of the app does: in Dhivehi when the texts are.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace kelvaro {

class Culture;

class CultureNames final : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Names)
  QML_SINGLETON

 public:
  // No default constructor: the QML engine must take this object through create(), not
  // make one of its own.
  explicit CultureNames(QObject* parent);
  ~CultureNames() override;
  static CultureNames* create(QQmlEngine* qml, QJSEngine* js);

  // The culture exists only once the app does; the screens ask after that.
  void AttachCulture(const Culture* culture) { culture_ = culture; }

  // Months 1..12, days of the week 0 (Sunday) .. 6, as JavaScript's Date counts them (its
  // months from 0 are given plus one). Empty outside the range.
  Q_INVOKABLE QString month(int month) const;
  Q_INVOKABLE QString abbreviatedMonth(int month) const;
  Q_INVOKABLE QString day(int dayOfWeek) const;
  Q_INVOKABLE QString abbreviatedDay(int dayOfWeek) const;

 private:
  const Culture* culture_ = nullptr;
};

}  // namespace kelvaro
