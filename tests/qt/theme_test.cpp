// SPDX-License-Identifier: GPL-3.0-or-later
// The theme's text colours against the backgrounds they are drawn on: each pair the theme
// lists reads at a contrast of at least 4.5 to 1 (relative luminance as the web's
// accessibility guidelines define it), the states the model gives elements take their
// colours, and the icon font it names is there.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QRawFont>
#include <cmath>
#include <memory>
#include <string>

#include "calendar/calendar.h"
#include "info/prayer_markers.h"
#include "records/receipts.h"
#include "records/trip_history.h"

namespace {

double Channel(double c) {
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
  return 0.2126 * Channel(c.redF()) + 0.7152 * Channel(c.greenF()) + 0.0722 * Channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class ThemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    component_ = std::make_unique<QQmlComponent>(&engine_);
    component_->setData("import QtQuick\nimport Kelvaro\nQtObject { property var theme: Theme }\n",
                        QUrl("qrc:/Kelvaro/theme-test.qml"));
    ASSERT_TRUE(component_->isReady()) << component_->errorString().toStdString();
    root_.reset(component_->create());
    ASSERT_TRUE(root_);
    theme_ = root_->property("theme").value<QObject*>();
    ASSERT_NE(theme_, nullptr);
  }

  QQmlEngine engine_;
  std::unique_ptr<QQmlComponent> component_;
  std::unique_ptr<QObject> root_;
  QObject* theme_ = nullptr;
};

TEST_F(ThemeTest, EveryTextPairReadsAtFourAndAHalfToOne) {
  const QVariantList pairs = theme_->property("contrastPairs").toList();
  ASSERT_GT(pairs.size(), 10);
  for (const QVariant& pair : pairs) {
    const QStringList names = pair.toStringList();
    ASSERT_EQ(names.size(), 2);
    const QVariant text = theme_->property(names[0].toUtf8());
    const QVariant ground = theme_->property(names[1].toUtf8());
    ASSERT_TRUE(text.isValid() && ground.isValid()) << names.join(" on ").toStdString();
    const QColor fg = text.value<QColor>(), bg = ground.value<QColor>();
    ASSERT_EQ(fg.alpha(), 255) << names[0].toStdString() << " is not opaque";
    ASSERT_EQ(bg.alpha(), 255) << names[1].toStdString() << " is not opaque";
    EXPECT_GE(Contrast(fg, bg), 4.5)
        << names.join(" on ").toStdString() << ": " << Contrast(fg, bg);
  }
  // The check itself: black on white is 21 to 1, and a pale grey on white fails.
  EXPECT_NEAR(Contrast(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_LT(Contrast(QColor("#9AA5AF"), Qt::white), 4.5);
}

// The colours are those the window drew when the model still held colours, so the screens look
// as they did; a state the model has not set (yet) or the theme does not know takes the table's
// plain colour.
TEST_F(ThemeTest, EachStateOfTheModelTakesItsColour) {
  using namespace kelvaro;
  struct Case {
    const char* table;
    std::string state;
    const char* color;
  };
  const Case cases[] = {
      {"calendarTexts", calendar::kOrdinary, "#17232D"},
      {"calendarTexts", calendar::kOtherMonth, "#9AA5AF"},
      {"calendarGrounds", calendar::kOrdinary, "#FFFFFF"},
      {"calendarGrounds", calendar::kOtherMonth, "#F2F4F7"},
      {"calendarGrounds", calendar::kSelected, "#BFE3E8"},
      {"calendarGrounds", calendar::kNavBar, "#EEF4F6"},
      {"calendarGrounds", calendar::kGap, "#E1E6EB"},
      {"prayerMarkers", prayer::kNext, "#F2A541"},
      {"prayerMarkers", prayer::kOther, "#B8C4CE"},
      {"amounts", TripHistory::IncomeCol, "#1F8C3D"},
      {"amounts", TripHistory::ExpenseCol, "#C72929"},
      {"paidStamps", Receipts::kPaid, "#1A7A33"},
      {"paidStamps", Receipts::kUnpaid, "#A05F00"},
      {"paidStamps", "", "#A05F00"},
      {"prayerMarkers", "", "#B8C4CE"},
      {"amounts", "refund", "#17232D"},
      {"calendarGrounds", "toString", "#FFFFFF"},
  };
  for (const Case& c : cases) {
    QQmlExpression expr(qmlContext(root_.get()), root_.get(),
                        QString("theme.stateColor(theme.%1, \"%2\")")
                            .arg(c.table, QString::fromStdString(c.state)));
    const QVariant drawn = expr.evaluate();
    ASSERT_FALSE(expr.hasError()) << expr.error().toString().toStdString();
    EXPECT_EQ(drawn.value<QColor>(), QColor(c.color)) << c.table << " " << c.state;
  }
}

TEST_F(ThemeTest, TheIconFontIsInstalledAndHoldsTheIconsGlyphs) {
  const QString path = QUrl(theme_->property("iconFontPath").toString()).toLocalFile();
  ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
  const QRawFont font(path, 24);
  ASSERT_TRUE(font.isValid());
  // A few of the glyphs the screens draw: truck, home, back, filter, more.
  for (const char32_t code : {0xe558, 0xe88a, 0xe5c4, 0xe152, 0xe5d4})
    EXPECT_TRUE(font.supportsCharacter(code)) << std::hex << static_cast<unsigned>(code);
}

}  // namespace
