// Screenshots of the sign-in panel, the home page and the entry form with a priced trip, drawn by
// OpenGL (Mesa's software driver under a virtual X server), saved beside the build as artifacts and
// checked: drawn, not blank, and with text in a real font rather than boxes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QSGRendererInterface>
#include <QSet>
#include <algorithm>

#include "app_fixture.h"

namespace kelvaro::test {
namespace {

QString ArtifactsDir() {
  const QString dir = QStringLiteral(KELVARO_BINARY_DIR "/artifacts/qt");
  QDir().mkpath(dir);
  return dir;
}

// Where the item's text is drawn in the screenshot: a text item's painted text, or the whole
// item (a button).
QRect AreaOf(QQuickItem* item, const QImage& shot, qreal dpr) {
  QSizeF size(item->width(), item->height());
  if (item->property("contentWidth").isValid() && item->property("lineCount").isValid())
    size =
        QSizeF(item->property("contentWidth").toReal(), item->property("contentHeight").toReal());
  const QRectF r = item->mapRectToScene(QRectF(QPointF(0, 0), size));
  return QRect((r.topLeft() * dpr).toPoint(), (r.size() * dpr).toSize()).intersected(shot.rect());
}

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
         std::abs(qBlue(a) - qBlue(b));
}

// Pixels in the area that stand out from its most common colour, the background.
int InkIn(const QImage& shot, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y)];
  QRgb background = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) most = it.value(), background = it.key();
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      ink += Distance(shot.pixel(x, y), background) > 180;
  return ink;
}

void ExpectNotBlank(const QImage& shot) {
  QSet<QRgb> colours;
  for (int y = 0; y < shot.height(); y += 2)
    for (int x = 0; x < shot.width(); x += 2) colours.insert(shot.pixel(x, y));
  EXPECT_GT(colours.size(), 200) << "the screenshot is nearly one colour";
}

// The label's font is one the font database holds and it has a glyph for every character of
// the label's text, so nothing falls back to boxes.
void ExpectRealFont(QQuickItem* label) {
  ASSERT_NE(label, nullptr);
  const QFont font = label->property("font").value<QFont>();
  const QFontInfo info(font);
  EXPECT_EQ(info.family(), "DejaVu Sans");
  EXPECT_TRUE(QFontDatabase::families().contains(info.family()));
  const QRawFont raw = QRawFont::fromFont(font);
  ASSERT_TRUE(raw.isValid());
  const QString text = label->property("text").toString();
  EXPECT_FALSE(text.isEmpty());
  for (const QChar c : text)
    EXPECT_TRUE(raw.supportsCharacter(c)) << "no glyph for " << QString(c).toStdString();
}

void ExpectText(const QImage& shot, QQuickItem* item, qreal dpr) {
  ASSERT_NE(item, nullptr);
  EXPECT_GT(InkIn(shot, AreaOf(item, shot, dpr)), 20)
      << "nothing drawn for " << item->objectName().toStdString();
}

TEST(Screenshots, SignInPanelAndHomePage) {
  RunningApp run;
  QQuickWindow* window = run.window().window();
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.ProceedBtn"); }));
  run.Settle(800);
  const qreal dpr = window->devicePixelRatio();
  // Qt's software renderer would leave Material's shader-drawn parts out.
  EXPECT_EQ(window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
  EXPECT_EQ(window->width(), 390);
  EXPECT_EQ(window->height(), 844);

  const QImage signIn = window->grabWindow();
  ASSERT_FALSE(signIn.isNull());
  EXPECT_TRUE(signIn.save(ArtifactsDir() + "/sign-in.png"));
  ExpectNotBlank(signIn);
  ExpectRealFont(run.Item("MainScript.LoginStatusText"));
  ExpectText(signIn, run.Item("MainScript.LoginStatusText"), dpr);
  ExpectText(signIn, run.Item("MainScript.ProceedBtn"), dpr);

  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("MainScript.NotificationPanel"); }, 6000));
  run.Settle(800);
  const QImage home = window->grabWindow();
  ASSERT_FALSE(home.isNull());
  EXPECT_TRUE(home.save(ArtifactsDir() + "/home.png"));
  ExpectNotBlank(home);
  ExpectRealFont(run.Item("MainScript.ShortCodeText"));
  for (const char* path :
       {"MainScript.NameText", "MainScript.ShortCodeText", "MainScript.VehicleText",
        "MainScript.PositionText", "MainScript.LastUpdatedText", "MainScript.HomeTabBtn"})
    ExpectText(home, run.Item(path), dpr);
}

TEST(Screenshots, EntryFormWithAPricedTrip) {
  RunningApp run;
  QQuickWindow* window = run.window().window();
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("MainScript.NotificationPanel"); }, 6000));
  run.Tap("TripManager.MainCreateTripButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.RecordPanel"); }));
  run.Settle(500);
  run.Type("Trips.tripNameInput", "Port to depot");
  run.Type("Trips.tripStartTimeInput", "21:40");
  run.Type("Trips.tripEndTimeInput", "23:55");
  ASSERT_TRUE(run.TextOf("Trips.ChargeBreakdownText").contains("Total Cost: "));
  // The form scrolled to its end, where the priced result sits under the times.
  for (QQuickItem* p = run.Item("Trips.AmountText"); p; p = p->parentItem())
    if (p->inherits("QQuickFlickable")) {
      p->setProperty("contentY",
                     std::max<qreal>(0, p->property("contentHeight").toReal() - p->height()));
      break;
    }
  run.Settle(800);

  const qreal dpr = window->devicePixelRatio();
  const QImage form = window->grabWindow();
  ASSERT_FALSE(form.isNull());
  EXPECT_TRUE(form.save(ArtifactsDir() + "/entry-form.png"));
  ExpectNotBlank(form);
  ExpectRealFont(run.Item("Trips.AmountText"));
  for (const char* path :
       {"Trips.AmountText", "Trips.TotalMinutesText", "Trips.ChargeBreakdownText",
        "Trips.CurrentRatesText", "Trips.SaveTripButton", "Trips.tripEndTimeInput"})
    ExpectText(form, run.Item(path), dpr);
}

}  // namespace
}  // namespace kelvaro::test
