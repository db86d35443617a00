// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_bridge.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QTimer>
#include <exception>

namespace kelvaro {

namespace {
UiBridge* current = nullptr;
}

UiBridge::UiBridge(UiRegistry& registry, Operations& ops, QObject* parent)
    : QObject(parent), registry_(registry), ops_(ops) {
  current = this;
}

UiBridge::~UiBridge() {
  if (current == this) current = nullptr;
  for (const auto& [path, watch] : watched_) watch.list->UnlistenRows(watch.token);
}

UiBridge* UiBridge::create(QQmlEngine* qml, QJSEngine*) {
  Q_ASSERT(current);
  // Image elements' encoded pictures are shown through the engine's provider.
  if (qml && !qml->imageProvider(ElementImageProvider::kName))
    qml->addImageProvider(ElementImageProvider::kName,
                          new ElementImageProvider(current->registry_));
  QJSEngine::setObjectOwnership(current, QJSEngine::CppOwnership);
  current->engine_ = qml;
  return current;
}

ElementBag* UiBridge::element(const QString& path) {
  auto it = bags_.find(path);
  if (it == bags_.end()) {
    auto bag = std::make_unique<ElementBag>(registry_, path, nullptr);
    QJSEngine::setObjectOwnership(bag.get(), QJSEngine::CppOwnership);
    it = bags_.emplace(path, std::move(bag)).first;
    WatchRows(path);
  }
  return it->second.get();
}

ElementListModel* UiBridge::rows(const QString& path) {
  auto it = models_.find(path);
  if (it == models_.end()) {
    auto* list = registry_.Get<ListContainer>(path.toStdString());
    if (!list) qWarning("No list %s", qPrintable(path));
    auto model = std::make_unique<ElementListModel>(list, path);
    QJSEngine::setObjectOwnership(model.get(), QJSEngine::CppOwnership);
    it = models_.emplace(path, std::move(model)).first;
  }
  return it->second.get();
}

void UiBridge::WatchRows(const QString& path) {
  // The list the path's first row step is in; the model has no lists inside rows.
  const qsizetype bracket = path.indexOf('[');
  if (bracket < 0) return;
  const QString listPath = path.left(bracket);
  if (watched_.count(listPath)) return;
  auto* list = registry_.Get<ListContainer>(listPath.toStdString());
  if (!list) return;
  const int token =
      list->ListenRows([this, listPath](const RowsChange& change) { OnRows(listPath, change); });
  watched_.emplace(listPath, RowsWatch{list, token});
}

void UiBridge::OnRows(const QString& listPath, const RowsChange& change) {
  if (change.kind == RowsChange::AboutToRemove) {
    // The removed rows' bags go, and those of the rows after them, whose paths will name other
    // rows: each lets go of what it follows while the rows still exist, and says nothing yet,
    // so that no screen asks for a bag of a row on its way out.
    const QString prefix = listPath + '[';
    for (auto it = bags_.lower_bound(prefix); it != bags_.end() && it->first.startsWith(prefix);) {
      const qsizetype close = it->first.indexOf(']', prefix.size());
      bool ok = false;
      const qulonglong row = it->first.mid(prefix.size(), close - prefix.size()).toULongLong(&ok);
      if (ok && row >= change.first) {
        it->second->Retire();
        releasing_.push_back(std::move(it->second));
        it = bags_.erase(it);
      } else {
        ++it;
      }
    }
    return;
  }
  if (change.kind != RowsChange::Removed) return;
  // The rows are gone: a screen that still holds one of their bags sees it empty, and one that
  // asks by path again gets the row that stands there now.
  std::vector<std::unique_ptr<ElementBag>> released = std::move(releasing_);
  releasing_.clear();
  for (auto& bag : released) {
    bag->ShowRetired();
    Hand(std::move(bag));
  }
}

void UiBridge::Hand(std::unique_ptr<ElementBag> bag) {
  if (!engine_) return;  // no screen can hold it: it goes now
  // A delegate on its way out may hold it a moment longer: the engine's collector frees it
  // once nothing does.
  ElementBag* handed = bag.release();
  QJSEngine::setObjectOwnership(handed, QJSEngine::JavaScriptOwnership);
  engine_->newQObject(handed);
}

void UiBridge::holdRow(const QString& rowPath) {
  if (!rowPath.isEmpty()) ++rowHolds_[rowPath];
}

void UiBridge::releaseRow(const QString& rowPath) {
  auto held = rowHolds_.find(rowPath);
  if (held == rowHolds_.end() || --held->second > 0) return;
  rowHolds_.erase(held);
  // Once the events of this turn are done: a view renumbering its delegates (rows removed
  // before them) lets go of a path and takes it up again in another delegate meanwhile, and
  // a delegate scrolled out and back in is made again before the old one goes.
  QTimer::singleShot(0, this, [this, rowPath] {
    if (!rowHolds_.count(rowPath)) ReleaseRowBags(rowPath);
  });
}

void UiBridge::ReleaseRowBags(const QString& rowPath) {
  // No delegate shows the row: its bags stop following the model and say nothing more, so
  // that the bindings of a delegate on its way out do not ask for them again.
  const QString prefix = rowPath + '.';
  for (auto it = bags_.lower_bound(rowPath); it != bags_.end();) {
    if (it->first != rowPath && !it->first.startsWith(prefix)) {
      if (it->first > prefix) break;
      ++it;
      continue;
    }
    it->second->Retire();
    Hand(std::move(it->second));
    it = bags_.erase(it);
  }
}

bool UiBridge::call(const QString& name) {
  const Operation* op = ops_.Find(name.toStdString());
  if (!op) {
    qWarning("No operation %s", qPrintable(name));
    return false;
  }
  try {
    (*op)({});
    return true;
  } catch (const std::exception& e) {
    qWarning("Operation %s failed: %s", qPrintable(name), e.what());
    return false;
  }
}

QStringList UiBridge::unknownPaths() const {
  QStringList paths;
  for (const auto& [path, bag] : bags_) {
    // A row's item may be asked for before the row is made; only top-level names must exist.
    if (!path.contains('[') && !bag->element()) paths.push_back(path);
  }
  return paths;
}

}  // namespace kelvaro
