// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <string>

namespace kelvaro {

void DesktopHaptics::Play(Haptic kind) {
  if (log_) log_->Info(std::string("Haptic: ") + HapticName(kind));
}

void DesktopLinks::Open(const std::string& url) {
  const QUrl link(QString::fromStdString(url), QUrl::StrictMode);
  // Only web links: the address comes from the app, but the handler would run anything.
  if (!link.isValid() || (link.scheme() != "https" && link.scheme() != "http")) {
    if (log_) log_->Warning("Not a web link, not opened: " + url);
    return;
  }
  if (!QDesktopServices::openUrl(link) && log_) log_->Warning("No handler opened the link " + url);
}

void DesktopExit::Quit() {
  requested_ = true;
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                            Qt::QueuedConnection);
}

}  // namespace kelvaro
