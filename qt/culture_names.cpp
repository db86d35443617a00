// SPDX-License-Identifier: GPL-3.0-or-later
#include "culture_names.h"

#include <QJSEngine>

#include "platform/culture.h"

namespace kelvaro {

namespace {
// Hands the QML engine the instance that C++ constructed, through this pointer, and passes name
// lookups on to the attached culture. The instance must exist before the engine calls create().
// Until a culture is attached the names are empty strings.
CultureNames* current = nullptr;
}

CultureNames::CultureNames(QObject* parent) : QObject(parent) {
  current = this;
}

CultureNames::~CultureNames() {
  if (current == this) current = nullptr;
}

CultureNames* CultureNames::create(QQmlEngine*, QJSEngine*) {
  Q_ASSERT(current);
  // The object belongs to C++; without this the engine could delete it as its own.
  QJSEngine::setObjectOwnership(current, QJSEngine::CppOwnership);
  return current;
}

QString CultureNames::month(int month) const {
  return culture_ ? QString::fromStdString(culture_->MonthName(month)) : QString();
}

QString CultureNames::abbreviatedMonth(int month) const {
  return culture_ ? QString::fromStdString(culture_->AbbreviatedMonthName(month)) : QString();
}

QString CultureNames::day(int dayOfWeek) const {
  return culture_ ? QString::fromStdString(culture_->DayName(dayOfWeek)) : QString();
}

QString CultureNames::abbreviatedDay(int dayOfWeek) const {
  return culture_ ? QString::fromStdString(culture_->AbbreviatedDayName(dayOfWeek)) : QString();
}

}  // namespace kelvaro
