// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_share.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlEngine>
#include <QStandardPaths>

namespace kelvaro {

namespace {
// Queues files the app wants to share and lets the screens save a copy of the one at the front.
// Open appends, the getters read the front request, and saveCopy or dismiss removes it so that the
// next one shows. The QML engine gets the C++ instance through this pointer, so it must be
// constructed before create() is called.
DesktopShare* current = nullptr;
}

DesktopShare::DesktopShare(QObject* parent) : QObject(parent) {
  current = this;
}

DesktopShare::~DesktopShare() {
  if (current == this) current = nullptr;
}

DesktopShare* DesktopShare::create(QQmlEngine*, QJSEngine*) {
  Q_ASSERT(current);
  // C++ keeps ownership, so the engine does not delete the object.
  QJSEngine::setObjectOwnership(current, QJSEngine::CppOwnership);
  return current;
}

void DesktopShare::Open(const ShareRequest& request) {
  // shared_ keeps every request made, while queue_ holds just those still to be dealt with.
  shared_.push_back(request);
  queue_.push_back(request);
  if (log_) log_->Info("Share: " + request.subject + ": " + request.file);
  // A request that joins behind another does not change what the getters return; dismiss signals
  // when its turn comes.
  if (queue_.size() == 1) emit requestChanged();
}

QString DesktopShare::file() const {
  return queue_.empty() ? QString() : QString::fromStdString(queue_.front().file);
}

QString DesktopShare::fileName() const {
  return QFileInfo(file()).fileName();
}

QString DesktopShare::subject() const {
  return queue_.empty() ? QString() : QString::fromStdString(queue_.front().subject);
}

QString DesktopShare::text() const {
  return queue_.empty() ? QString() : QString::fromStdString(queue_.front().text);
}

QUrl DesktopShare::startFolder() const {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The documents location may name a folder that does not exist, so the home folder stands in.
  return QUrl::fromLocalFile(QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

QString DesktopShare::suggestedPath() const {
  return queue_.empty() ? QString() : QDir(startFolder().toLocalFile()).filePath(fileName());
}

bool DesktopShare::saveCopy(const QString& path) {
  if (queue_.empty()) return false;
  const QString source = file();
  auto fail = [&](const QString& why) {
    if (log_) log_->Error(("The shared file could not be saved: " + why).toStdString());
    if (banner_) banner_("NOT SAVED", ("The copy could not be saved: " + why).toStdString());
    return false;
  };
  // A failure leaves the request at the front of the queue, so the driver can choose another
  // place.
  if (path.isEmpty()) return fail("no place was chosen");
  if (!QFileInfo::exists(source)) return fail("there is no file " + source);
  // When the chosen place is the source itself there is nothing to copy, and the remove below
  // would delete the only file.
  if (QFileInfo(path).absoluteFilePath() != QFileInfo(source).absoluteFilePath()) {
    // Copied beside the target first, so a failed copy leaves the file there as it was.
    const QString part = path + ".part";
    // QFile::copy does not overwrite, so a leftover part file would make it fail.
    QFile::remove(part);
    if (!QFile::copy(source, part)) return fail("it cannot be written to " + path);
    // QFile::rename does not replace an existing file either.
    QFile::remove(path);
    if (!QFile::rename(part, path)) {
      QFile::remove(part);
      return fail("it cannot be written to " + path);
    }
  }
  if (log_) log_->Info(("Shared file saved to " + path).toStdString());
  if (banner_) banner_("SAVED", ("Saved to " + path).toStdString());
  const QString folder = QFileInfo(path).absolutePath();
  // The copy is already saved, so a folder that does not open is only logged.
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)) && log_)
    log_->Warning(("No file manager showed " + folder).toStdString());
  dismiss();
  return true;
}

void DesktopShare::dismiss() {
  if (queue_.empty()) return;
  queue_.pop_front();
  // Signalled also when requests remain, so the screens move on to the next one.
  emit requestChanged();
}

}  // namespace kelvaro
