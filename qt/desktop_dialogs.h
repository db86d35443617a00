// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's stand-ins for the phone's native pickers: the time pickers of the entry form
// ("timePickerStart", "timePickerEnd", answered "HH:MM") and its date picker
// ("AndroidDatePicker", answered "yyyy-MM-dd") are drawn by the screens as QML dialogs, which
// read the open request from `Pickers` and answer or cancel it. Kinds the window has no dialog
// for wait for a scripted answer, as they do when the app has no window.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "app/scripted_dialogs.h"
#include "platform/dialogs.h"

class QQmlEngine;
class QJSEngine;

namespace kelvaro {

class DesktopDialogs final : public QObject, public Dialogs {
  Q_OBJECT
  QML_NAMED_ELEMENT(Pickers)
  QML_SINGLETON
  // The open request's kind ("" while none is open) and its argument (the current value).
  Q_PROPERTY(QString kind READ kind NOTIFY requestChanged)
  Q_PROPERTY(QString argument READ argument NOTIFY requestChanged)

 public:
  // No default constructor: the QML engine must take this object through create(), not
  // make one of its own.
  explicit DesktopDialogs(QObject* parent);
  ~DesktopDialogs() override;
  static DesktopDialogs* create(QQmlEngine* qml, QJSEngine* js);

  // The app's loop exists only once the app does; requests come after that.
  void AttachLoop(Loop& loop);

  Future<DialogAnswer> Ask(const std::string& kind, const std::string& argument) override;

  QString kind() const { return kind_; }
  QString argument() const { return argument_; }
  // Whether the window draws a dialog for this kind.
  static bool Drawn(const std::string& kind);

  Q_INVOKABLE void answer(const QString& text);
  Q_INVOKABLE void cancel();

  // Kinds without a dialog in the window.
  ScriptedDialogs* scripted() { return scripted_.get(); }

 signals:
  void requestChanged();

 private:
  void Finish(DialogAnswer answer);

  Loop* loop_ = nullptr;
  std::unique_ptr<ScriptedDialogs> scripted_;
  std::optional<Promise<DialogAnswer>> pending_;
  QString kind_;
  QString argument_;
};

}  // namespace kelvaro
