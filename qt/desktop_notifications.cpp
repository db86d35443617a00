// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <QWindow>

namespace kelvaro {

namespace {

// Sends notifications to the desktop's service over D-Bus and runs a callback when one is clicked.
// Show sends the request without waiting; the reply brings the id under which the callback is kept
// in open_. The service's two signals come back with that id: a click takes the entry out and runs
// it, a close just drops it.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

}  // namespace

DesktopNotifications::DesktopNotifications() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  // The slot's parameters must match the signal's D-Bus types, an unsigned id and a string, or the
  // connection is refused.
  connected_ = bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                           SLOT(OnActionInvoked(uint, QString)));
  bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
              SLOT(OnClosed(uint, uint)));
}

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::Unavailable(const QString& why) {
  // Without a log the one warning is not used up, so it can still be written once a log is
  // attached.
  if (warned_ || !log_) return;
  warned_ = true;
  log_->Warning("Desktop notifications are not available: " + why.toStdString());
}

void DesktopNotifications::Show(const PushNotification& n, std::function<void()> activated) {
  // While the window is in front the card shows it; the desktop is told only otherwise.
  if (!always_ && window_ && window_->isActive()) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return Unavailable(QStringLiteral("no session bus"));
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
  // A notification without a title is headed by its topic.
  const QString title = QString::fromStdString(n.title.empty() ? n.topic : n.title);
  // Priority 5 gives urgency 2, priority 3 gives 1 and priority 1 gives 0. The value is a uchar
  // because the service expects a byte, and a plain int would be sent as another type.
  QVariantMap hints;
  // The service's urgency: 0 low, 1 normal, 2 critical.
  hints.insert(QStringLiteral("urgency"),
               QVariant::fromValue(static_cast<uchar>(n.priority >= 4   ? 2
                                                      : n.priority <= 2 ? 0
                                                                        : 1)));
  hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("kelvaro"));
  // The 0 means that no earlier notification is replaced, and -1 leaves the display time to the
  // service. The actions are pairs of key and label; OnActionInvoked compares the key "default".
  call << QStringLiteral("Kelvaro") << uint{0} << QString() << title
       << QString::fromStdString(n.message)
       << QStringList{QStringLiteral("default"), QStringLiteral("Open")} << hints << int{-1};
  // The watcher is a child of this object, so a reply still outstanding at destruction cannot
  // reach the callback.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, activated = std::move(activated)](QDBusPendingCallWatcher* w) {
            QDBusPendingReply<uint> reply = *w;
            w->deleteLater();
            if (reply.isError()) return Unavailable(reply.error().message());
            open_[reply.value()] = activated;
          });
}

void DesktopNotifications::CloseAll() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  for (const auto& [id, activated] : open_)
    bus.asyncCall(QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                 QStringLiteral("CloseNotification"))
                  << id);
  // The entries go at once, without waiting for the service; its later close signals then find
  // nothing to erase.
  open_.clear();
}

void DesktopNotifications::OnActionInvoked(uint id, const QString& actionKey) {
  auto it = open_.find(id);
  // An id not in open_ is one this object did not record or has already handled.
  if (it == open_.end() || actionKey != QStringLiteral("default")) return;
  // Copied first, because erasing the entry destroys the stored function. Erasing before the call
  // also means that one notification runs its callback at most once.
  const std::function<void()> activated = it->second;
  open_.erase(it);
  if (window_) {
    window_->show();
    window_->raise();
    window_->requestActivate();
  }
  if (activated) activated();
}

void DesktopNotifications::OnClosed(uint id, uint) {
  open_.erase(id);
}

}  // namespace kelvaro
