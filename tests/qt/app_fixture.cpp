// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

namespace kelvaro::test {

LinkCatcher::LinkCatcher() {
  QDesktopServices::setUrlHandler("https", this, "open");
  QDesktopServices::setUrlHandler("http", this, "open");
  QDesktopServices::setUrlHandler("file", this, "open");
}

LinkCatcher::~LinkCatcher() {
  QDesktopServices::unsetUrlHandler("https");
  QDesktopServices::unsetUrlHandler("http");
  QDesktopServices::unsetUrlHandler("file");
}

RunningApp::RunningApp(const std::string& dataFolder, Language language)
    : data_(std::make_unique<TempDir>()) {
  server_ = std::make_unique<DevServer>();

  AppOptions options;
  options.dataFolder = dataFolder.empty() ? data_->File("data") : dataFolder;
  options.assetsFolder = AssetsDir();
  options.culture = "en-GB";
  options.language = language;
  options.settings = server_->AppSettings();
  options.settings.pushServer = server_->BaseUrl();  // the stand-in's push stream
  options.logToStderr = false;
  window_ = std::make_unique<AppWindow>(std::move(options));
  std::string error;
  if (!window_->Show(error)) throw std::runtime_error(error);
  // A first start asks for notification permission over the screen; the screens under test
  // come after the driver has answered it. A start that stops early never asks.
  if (RunUntil([&] { return app().pushClient().PermissionPromptOpen(); }, 2000))
    app().pushClient().AnswerPermission(false);
}

RunningApp::~RunningApp() {
  window_.reset();
  server_.reset();
}

bool RunningApp::RunUntil(const std::function<bool()>& done, int ms) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

void RunningApp::Settle(int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

namespace {
// Delegates made by a Repeater hang in the item tree, not under their QObject parents.
QQuickItem* FindItem(QQuickItem* item, const QString& name) {
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = FindItem(child, name)) return found;
  return nullptr;
}

// Scrolls every flickable above the item until the item is in view, as a driver would before
// tapping or typing into it.
void Reveal(QQuickItem* item) {
  for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
    if (!p->inherits("QQuickFlickable")) continue;
    auto* content = p->property("contentItem").value<QQuickItem*>();
    if (!content) continue;
    const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
    const qreal shown = p->property("contentY").toReal();
    if (top >= shown && top + item->height() <= shown + p->height()) continue;
    const qreal most = std::max<qreal>(0, p->property("contentHeight").toReal() - p->height());
    p->setProperty("contentY", std::clamp<qreal>(top - 24, 0, most));
  }
}
}  // namespace

QQuickItem* RunningApp::Item(const QString& path) const {
  return FindItem(window_->window()->contentItem(), path);
}

bool RunningApp::Shown(const QString& path) const {
  QQuickItem* item = Item(path);
  if (!item || !item->isVisible()) return false;
  for (QQuickItem* i = item; i; i = i->parentItem())
    if (i->opacity() <= 0) return false;
  return true;
}

void RunningApp::Type(const QString& path, const QString& text, bool enter) {
  QQuickItem* item = Item(path);
  if (!item) return;
  Reveal(item);
  QCoreApplication::processEvents();
  item->forceActiveFocus(Qt::MouseFocusReason);
  for (const QChar c : text) QTest::keyClick(window_->window(), c.toLatin1());
  if (enter) QTest::keyClick(window_->window(), Qt::Key_Return);
}

void RunningApp::Tap(const QString& path) {
  QQuickItem* item = Item(path);
  if (!item) return;
  Reveal(item);
  QCoreApplication::processEvents();
  const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
  QTest::mouseClick(window_->window(), Qt::LeftButton, Qt::NoModifier, centre);
}

QString RunningApp::TextOf(const QString& path) const {
  QQuickItem* item = Item(path);
  return item ? item->property("text").toString() : QString();
}

::testing::AssertionResult RunningApp::SignInForReview() {
  const QString status = "MainScript.LoginStatusText";
  if (!RunUntil([&] { return Shown("MainScript.ProceedBtn") && TextOf(status) != ""; }))
    return ::testing::AssertionFailure() << "the sign-in panel did not come up";
  // Enter in each field takes its step, as a driver with a keyboard would.
  Type("MainScript.TelegramIdInput", kReviewChatId);
  if (!RunUntil([&] { return Shown("MainScript.SignInBtn"); }))
    return ::testing::AssertionFailure()
           << "no Sign in button; status: " << TextOf(status).toStdString();
  Type("MainScript.SixDigitCodeInput", kReviewPin);
  if (!RunUntil([&] { return TextOf("MainScript.NameText") == kReviewChatId; }))
    return ::testing::AssertionFailure() << "the driver record did not load; banner: "
                                         << TextOf("MainScript.NotificationText").toStdString();
  return ::testing::AssertionSuccess();
}

void RunningApp::WaitStill(const QString& path) {
  QQuickItem* item = Item(path);
  if (!item) {
    ADD_FAILURE() << "no screen item for " << path.toStdString();
    return;
  }
  QPointF last(-1, -1);
  const bool still = RunUntil([&] {
    const QPointF now = item->mapToScene(QPointF(0, 0));
    const bool stopped = now == last && !item->property("animating").toBool();
    last = now;
    Settle(60);
    return stopped;
  });
  if (!still) ADD_FAILURE() << path.toStdString() << " did not stand still";
}

}  // namespace kelvaro::test
