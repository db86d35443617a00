// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <functional>

namespace kelvaro::test {

// Qt keeps one handler per scheme for the whole process and calls the slot by its name, so the
// string must match LinkCatcher::open.
LinkCatcher::LinkCatcher() {
  QDesktopServices::setUrlHandler("https", this, "open");
  QDesktopServices::setUrlHandler("http", this, "open");
  QDesktopServices::setUrlHandler("file", this, "open");
}

// Unsetting goes by scheme, not by object, so two catchers must not be alive at the same time: the
// first to go would also end the other's catching.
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

// The window goes first, while the server it talks to still runs; the temporary folder, destroyed
// after this body, goes last.
RunningApp::~RunningApp() {
  window_.reset();
  server_.reset();
}

// The condition is tested before the deadline, so one that already holds returns true without
// processing any events, and one met during the last pass still counts.
bool RunningApp::RunUntil(const std::function<bool()>& done, int ms) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

void RunningApp::RunFrames(int n) {
  FrameDriver& frames = window_->frames();
  const int64_t until = frames.frames() + n;
  RunUntil([&] { return frames.frames() >= until || frames.sleeping(); });
}

namespace {

// Whether an animation, a transition or a list runs on or another of its kind holds it open.
bool Moving(QObject* o) {
  if (o->inherits("QQuickAbstractAnimation")) {
    if (!o->property("running").toBool()) return false;
    // An endless animation (a spinner, a blink) runs as long as what it shows is there.
    for (QObject* a = o; a && a->inherits("QQuickAbstractAnimation"); a = a->parent())
      if (a->property("loops").toInt() < 0) return false;
    return true;
  }
  if (o->inherits("QQuickTransition")) return o->property("running").toBool();
  if (o->inherits("QQuickFlickable")) return o->property("moving").toBool();
  // A panel after its closing transition stays up until the model hides it a moment later.
  const QVariant played = o->property("played");
  if (played.isValid() && o->property("modelVisible").toBool()) {
    const QString state = played.toString();
    return state == "Close" || state == "Minimize";
  }
  return false;
}

// Delegates hang in the item tree and not always under their QObject parents; animations,
// behaviours and popups are QObject children only. Both trees are walked, each object once.
QObject* AnyMoving(QObject* o, QSet<QObject*>& seen) {
  if (seen.contains(o)) return nullptr;
  seen.insert(o);
  if (Moving(o)) return o;
  for (QObject* child : o->children())
    if (QObject* found = AnyMoving(child, seen)) return found;
  if (auto* item = qobject_cast<QQuickItem*>(o))
    for (QQuickItem* child : item->childItems())
      if (QObject* found = AnyMoving(child, seen)) return found;
  return nullptr;
}

}  // namespace

QList<QRectF> RunningApp::Layout() const {
  QList<QRectF> rects;
  std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
    if (!item->isVisible()) return;
    rects.push_back(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
    for (QQuickItem* child : item->childItems()) walk(child);
  };
  QQuickItem* root = window_->window()->contentItem();
  while (root->parentItem()) root = root->parentItem();
  walk(root);
  return rects;
}

bool RunningApp::Still(bool screensOnly) const {
  return WhatMoves(screensOnly).isEmpty();
}

QString RunningApp::WhatMoves(bool screensOnly) const {
  if (!screensOnly && window_->app().loop().SecondsUntilWork() <= 0) return "the app's next frame";
  QQuickItem* root = window_->window()->contentItem();
  while (root->parentItem()) root = root->parentItem();
  QSet<QObject*> seen;
  QObject* moving = AnyMoving(root, seen);
  if (!moving) moving = AnyMoving(window_->window(), seen);
  if (!moving) return QString();
  QString name = moving->metaObject()->className();
  for (QObject* o = moving; o; o = o->parent())
    if (!o->objectName().isEmpty()) return name + " in " + o->objectName();
  return name;
}

void RunningApp::DrawFrame() {
  QQuickWindow* window = window_->window();
  if (!window->isExposed()) return;
  // The scene is synced while this thread waits, after the items were polished; so the first
  // sync after this point holds a polish that came after the request, which a frame already
  // on its way to the screen would not. Under the threaded render loop the signals come from
  // the render thread.
  std::atomic<bool> synced{false};
  std::atomic<bool> swapped{false};
  const QMetaObject::Connection sync = QObject::connect(
      window, &QQuickWindow::afterSynchronizing, window, [&] { synced = true; },
      Qt::DirectConnection);
  const QMetaObject::Connection swap = QObject::connect(
      window, &QQuickWindow::frameSwapped, window, [&] { swapped = synced.load(); },
      Qt::DirectConnection);
  window->update();
  const bool drawn = RunUntil([&] { return swapped.load(); });
  QObject::disconnect(sync);
  QObject::disconnect(swap);
  if (!drawn) ADD_FAILURE() << "the window drew no frame";
}

void RunningApp::Settle() {
  SettleFor(false);
}

void RunningApp::SettleScreens() {
  SettleFor(true);
}

void RunningApp::SettleFor(bool screensOnly) {
  FrameDriver& frames = window_->frames();
  QDeadlineTimer deadline(15000);
  for (;;) {
    int64_t stillSince = -1;
    const bool settled = RunUntil(
        [&] {
          if (!Still(screensOnly)) {
            stillSince = -1;
            return false;
          }
          if (stillSince < 0) stillSince = frames.frames();
          return frames.frames() >= stillSince + 2 || frames.sleeping();
        },
        static_cast<int>(deadline.remainingTime()));
    if (!settled) {
      ADD_FAILURE() << "the screens did not stand still: " << WhatMoves(screensOnly).toStdString();
      return;
    }
    // Layouts are polished as the window draws, and a layout that changes sizes polishes its
    // own again in the next frame: rest is a drawn frame that moved nothing.
    const QList<QRectF> before = Layout();
    DrawFrame();
    if (Still(screensOnly) && Layout() == before) return;
  }
}

namespace {
// Delegates made by a Repeater hang in the item tree, not under their QObject parents.
QQuickItem* FindItem(QQuickItem* item, const QString& name) {
  // Depth first, parent before children: if two items share a name, the first one met wins.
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
    // Measured in content coordinates, which scrolling does not change, so it can be compared with
    // contentY directly.
    const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
    const qreal shown = p->property("contentY").toReal();
    if (top >= shown && top + item->height() <= shown + p->height()) continue;
    // Content shorter than the view would give a negative limit, and clamp needs its upper bound
    // to be no less than the lower.
    const qreal most = std::max<qreal>(0, p->property("contentHeight").toReal() - p->height());
    // Leaves 24 units above the item where the range allows. With a view of 600 and content of
    // 1200, an item at 500 scrolls to 476, while one at 900 asks for 876 and gets 600.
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
  // isVisible already takes the parents into account, but opacity is each item's own, so a
  // faded-out ancestor has to be looked for.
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
  // Worked out only after scrolling, which moves the item; the click goes to whatever is on top at
  // that point.
  const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
  QTest::mouseClick(window_->window(), Qt::LeftButton, Qt::NoModifier, centre);
}

QString RunningApp::TextOf(const QString& path) const {
  QQuickItem* item = Item(path);
  // A missing item and an empty text both give an empty string.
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

::testing::AssertionResult DismissBanner(RunningApp& run) {
  if (run.Shown("MainScript.NotificationCloseBtn")) run.Tap("MainScript.NotificationCloseBtn");
  if (!run.RunUntil([&] { return !run.Shown("MainScript.NotificationPanel"); }, 6000))
    return ::testing::AssertionFailure() << "the banner stayed";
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
    RunFrames(1);
    return stopped;
  });
  if (!still) ADD_FAILURE() << path.toStdString() << " did not stand still";
}

}  // namespace kelvaro::test
