// SPDX-License-Identifier: GPL-3.0-or-later
// Dhivehi in Thaana letters draws with real glyphs in the window's text font.
#include <gtest/gtest.h>

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "app_fonts.h"

namespace kelvaro {
namespace {

TEST(ThaanaText, TripNamesInDhivehiDrawWithTheThaanaFont) {
  SetAppFontsFolder(QString(KELVARO_ASSETS_DIR) + "/fonts");
  const AppFontFamilies& fonts = ResolveAppFonts();
  ASSERT_EQ(fonts.thaana, "Kelvaro Thaana") << "the built font was not added";

  // A trip name as drivers write them: Thaana with Latin in one text.
  const QString name = QString::fromUtf8("މާލެ ފަޅު → Hulhumalé");
  QTextLayout layout(name, QFont(fonts.text, 14));
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  int thaanaGlyphs = 0;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    for (quint32 glyph : run.glyphIndexes())
      EXPECT_NE(glyph, 0u) << "a .notdef box in " << run.rawFont().familyName().toStdString();
    // The font database names the family in lower case.
    if (run.rawFont().familyName().compare(fonts.thaana, Qt::CaseInsensitive) == 0)
      thaanaGlyphs += static_cast<int>(run.glyphIndexes().size());
  }
  // Eight Thaana letters and marks, drawn by the Thaana font.
  EXPECT_GE(thaanaGlyphs, 8);
}

}  // namespace
}  // namespace kelvaro
