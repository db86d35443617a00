// SPDX-License-Identifier: GPL-3.0-or-later
// The app's two font families, the text's and the icons', resolved once for the whole window:
// every screen names them through `Fonts`, so that no item asks for a family the font
// database does not have (a miss costs a fallback search per size) and no font is added after
// the first text is laid out (that throws away every laid-out text and does it again).
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace kelvaro {

struct AppFontFamilies {
  QString text;
  QString icons;
  // The family that draws Thaana (Dhivehi) where the text font has no such letters; empty
  // when its file is missing from the assets.
  QString thaana;
  // Where the icon font is installed, as a file: URL.
  QString iconFontUrl;
};

// Starts reading the system's font configuration (fontconfig's files and caches) on a thread of
// its own, so that it overlaps the rest of the start instead of waiting for the first text.
// ResolveAppFonts waits for it. Does nothing where fontconfig is not used.
void StartReadingFontConfiguration();

// The assets' fonts folder, which holds the Thaana font; set before ResolveAppFonts.
void SetAppFontsFolder(const QString& folder);

// Resolves the families on the first call (adding the icon font from its installed file when
// the font database does not list it already) and gives the same answer from then on. Call it
// before the first screen is made.
const AppFontFamilies& ResolveAppFonts();

class AppFonts : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Fonts)
  QML_SINGLETON
  Q_PROPERTY(QString text READ text CONSTANT)
  Q_PROPERTY(QString icons READ icons CONSTANT)
  Q_PROPERTY(QString iconFontUrl READ iconFontUrl CONSTANT)

 public:
  using QObject::QObject;
  static AppFonts* create(QQmlEngine* qml, QJSEngine* js);

  QString text() const { return ResolveAppFonts().text; }
  QString icons() const { return ResolveAppFonts().icons; }
  QString iconFontUrl() const { return ResolveAppFonts().iconFontUrl; }
};

}  // namespace kelvaro
