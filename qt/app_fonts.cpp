// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QUrl>
#include <thread>

#if KELVARO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace kelvaro {
namespace {

constexpr const char* kTextFamily = "DejaVu Sans";
// Built from Debian's Noto Sans Thaana (tools/fonts), among the assets.
constexpr const char* kThaanaFontFile = "KelvaroThaana-Regular.ttf";

QString& FontsFolder() {
  static QString folder;
  return folder;
}
constexpr const char* kIconFamily = "Material Icons";
// The Material Design icon font Debian ships; icons are its glyphs by code point.
constexpr const char* kIconFontFile =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// Joined by the first ResolveAppFonts, or at exit when the window was never made.
struct ConfigurationReader {
  std::thread thread;
  ~ConfigurationReader() { Wait(); }
  void Wait() {
    if (thread.joinable()) thread.join();
  }
};

ConfigurationReader& Reader() {
  static ConfigurationReader reader;
  return reader;
}

AppFontFamilies Resolve() {
  // The font database reads the configuration itself when it has not been read yet.
  Reader().Wait();
  AppFontFamilies fonts;
  const QString text = QString::fromLatin1(kTextFamily);
  fonts.text = QFontDatabase::hasFamily(text)
                   ? text
                   : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  const QString file = QString::fromLatin1(kIconFontFile);
  fonts.iconFontUrl = QUrl::fromLocalFile(file).toString();
  fonts.icons = QString::fromLatin1(kIconFamily);
  // Added even where the family is installed: the font database (read whole by hasFamily
  // above) then draws the icons from this TrueType file rather than from another installed
  // copy, such as a WOFF2 one that has to be decompressed. Added before the first screen, it
  // costs no second layout.
  const int id = QFontDatabase::addApplicationFont(file);
  const QStringList added = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
  if (!added.isEmpty()) fonts.icons = added.constFirst();

  // No text font here has Thaana letters: a substitute of the text family is where Qt looks
  // for a glyph the family lacks, so trip names in Dhivehi draw in every screen.
  if (!FontsFolder().isEmpty()) {
    const int thaana = QFontDatabase::addApplicationFont(FontsFolder() + "/" + kThaanaFontFile);
    const QStringList families =
        thaana < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(thaana);
    if (!families.isEmpty()) {
      fonts.thaana = families.constFirst();
      QFont::insertSubstitution(fonts.text, fonts.thaana);
    }
  }
  return fonts;
}

}  // namespace

void SetAppFontsFolder(const QString& folder) {
  FontsFolder() = folder;
}

void StartReadingFontConfiguration() {
#if KELVARO_HAVE_FONTCONFIG
  ConfigurationReader& reader = Reader();
  if (!reader.thread.joinable()) reader.thread = std::thread([] { FcInit(); });
#endif
}

const AppFontFamilies& ResolveAppFonts() {
  static const AppFontFamilies fonts = Resolve();
  return fonts;
}

AppFonts* AppFonts::create(QQmlEngine*, QJSEngine*) {
  ResolveAppFonts();
  return new AppFonts;
}

}  // namespace kelvaro
