// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's share sheet: there is no app to pass a file on to, so the screens offer to
// save a copy where the driver chooses and then show it in its folder. Requests wait in
// order; the screens read the first from `ShareSheet` and save it or dismiss it.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/share.h"

class QQmlEngine;
class QJSEngine;

namespace kelvaro {

class DesktopShare final : public QObject, public Share {
  Q_OBJECT
  QML_NAMED_ELEMENT(ShareSheet)
  QML_SINGLETON
  Q_PROPERTY(bool open READ isOpen NOTIFY requestChanged)
  Q_PROPERTY(QString file READ file NOTIFY requestChanged)
  Q_PROPERTY(QString fileName READ fileName NOTIFY requestChanged)
  Q_PROPERTY(QString subject READ subject NOTIFY requestChanged)
  Q_PROPERTY(QString text READ text NOTIFY requestChanged)
  // Where the save dialog starts: the desktop's documents folder, or home without one; and
  // the copy's path offered there.
  Q_PROPERTY(QUrl startFolder READ startFolder CONSTANT)
  Q_PROPERTY(QString suggestedPath READ suggestedPath NOTIFY requestChanged)

 public:
  // No default constructor: QML would make its own instance with one instead of asking
  // create() for the app's.
  explicit DesktopShare(QObject* parent);
  ~DesktopShare() override;
  static DesktopShare* create(QQmlEngine* qml, QJSEngine* js);
  void AttachLog(Log* log) { log_ = log; }
  // The app's banner, which says where a copy was saved or why it was not.
  using Banner = std::function<void(const std::string& title, const std::string& message)>;
  void AttachBanner(Banner banner) { banner_ = std::move(banner); }

  void Open(const ShareRequest& request) override;

  bool isOpen() const { return !queue_.empty(); }
  QString file() const;
  QString fileName() const;
  QString subject() const;
  QString text() const;
  QUrl startFolder() const;
  QString suggestedPath() const;

  // Copies the shared file to `path` (replacing a file there) and shows its folder in the
  // desktop's file manager; false, with a log line, when the copy fails (the request stays).
  Q_INVOKABLE bool saveCopy(const QString& path);
  // A file dialog's answer as a path.
  Q_INVOKABLE QString localPath(const QUrl& url) const { return url.toLocalFile(); }
  Q_INVOKABLE void dismiss();

  // Every request so far, oldest first.
  const std::vector<ShareRequest>& shared() const { return shared_; }

 signals:
  void requestChanged();

 private:
  Log* log_ = nullptr;
  Banner banner_;
  std::deque<ShareRequest> queue_;
  std::vector<ShareRequest> shared_;
};

}  // namespace kelvaro
