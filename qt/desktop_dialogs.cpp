// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_dialogs.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <utility>

#include "desktop_file_dialogs.h"

namespace kelvaro {

namespace {
// Holds at most one open dialog request for the screens and turns their answer or cancel into the
// result of the future that Ask returned. Kinds the window does not draw go to the scripted
// dialogs instead. Both routes need the loop, so AttachLoop must come before the first Ask.
DesktopDialogs* current = nullptr;
}

DesktopDialogs::DesktopDialogs(QObject* parent) : QObject(parent) {
  current = this;
}

DesktopDialogs::~DesktopDialogs() {
  if (current == this) current = nullptr;
}

DesktopDialogs* DesktopDialogs::create(QQmlEngine*, QJSEngine*) {
  Q_ASSERT(current);
  // Ownership stays with C++, so the engine does not delete the object.
  QJSEngine::setObjectOwnership(current, QJSEngine::CppOwnership);
  return current;
}

void DesktopDialogs::AttachLoop(Loop& loop) {
  loop_ = &loop;
  scripted_ = std::make_unique<ScriptedDialogs>(loop);
}

bool DesktopDialogs::Drawn(const std::string& kind) {
  return kind == "timePickerStart" || kind == "timePickerEnd" || kind == "AndroidDatePicker" ||
         kind == "restore-confirm" || kind == "import-preview" || IsFileDialogKind(kind);
}

Future<DialogAnswer> DesktopDialogs::Ask(const std::string& kind, const std::string& argument) {
  Q_ASSERT(loop_);
  if (!Drawn(kind)) return scripted_->Ask(kind, argument);
  // One dialog at a time, as on the phone: a new request dismisses the one still open.
  if (pending_) Finish(std::nullopt);
  // The promise is in place before the signal, so a screen that answers straight from its handler
  // finds a request to finish.
  pending_.emplace(*loop_);
  kind_ = QString::fromStdString(kind);
  argument_ = QString::fromStdString(argument);
  emit requestChanged();
  return pending_->GetFuture();
}

void DesktopDialogs::answer(const QString& text) {
  Finish(text.toStdString());
}

void DesktopDialogs::cancel() {
  Finish(std::nullopt);
}

void DesktopDialogs::Finish(DialogAnswer answer) {
  // A late or second answer, or a cancel with nothing open, is ignored.
  if (!pending_) return;
  // The answer reaches the asking routine at the next frame boundary.
  std::optional<Promise<DialogAnswer>> done = std::exchange(pending_, std::nullopt);
  done->Set(std::move(answer));
  kind_.clear();
  argument_.clear();
  // When a new request replaces an open one, the screens are signalled twice: here with an empty
  // kind, then from Ask with the new one.
  emit requestChanged();
}

}  // namespace kelvaro
