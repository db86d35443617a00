// SPDX-License-Identifier: GPL-3.0-or-later
// The QML side's one way into the screen-element model: `Ui.element(path)` gives an element's
// property bag. It holds no behaviour of its own.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QJSEngine>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <map>
#include <memory>

#include "element_bag.h"
#include "element_list_model.h"
#include "platform/operations.h"
#include "platform/ui.h"

class QQmlEngine;
class QJSEngine;

namespace kelvaro {

class UiBridge : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Ui)
  QML_SINGLETON

 public:
  // The bridge the QML engine hands out as `Ui`; make it before the engine loads.
  UiBridge(UiRegistry& registry, Operations& ops, QObject* parent = nullptr);
  ~UiBridge() override;
  static UiBridge* create(QQmlEngine* qml, QJSEngine* js);

  // One bag per path. A bag under a list's row ("Trips.TripsTransform[3].Details") is released
  // when that row, or one before it, is removed: it stops following the model, shows nothing
  // and is freed once no screen holds it; a screen asks again by path for the row that stands
  // there next. Every other bag is kept for the bridge's life.
  Q_INVOKABLE kelvaro::ElementBag* element(const QString& path);
  // A view's delegate shows the row at this path ("Trips.TripsTransform[3]") while it holds
  // it. When the last delegate of a row lets go (a view destroys the delegates it scrolled
  // past), the row's bags are released as if the row had gone, so that a long list scrolled
  // through keeps bags only for the rows it shows; a delegate made for the row again asks
  // afresh.
  Q_INVOKABLE void holdRow(const QString& rowPath);
  Q_INVOKABLE void releaseRow(const QString& rowPath);
  // The rows of the list at this path as an item model, kept for the bridge's life.
  Q_INVOKABLE kelvaro::ElementListModel* rows(const QString& path);
  // Runs a component's operation by name ("Trips.GoBack"), for the window's own keys (back)
  // that have no button of the model; false, with a warning, when it is unknown or fails.
  Q_INVOKABLE bool call(const QString& name);

  // Paths the screens asked for that the model does not have: a misspelt binding shows here
  // instead of as a control that silently does nothing.
  QStringList unknownPaths() const;
  // How many bags follow the model now (the released ones not counted).
  size_t bagCount() const { return bags_.size(); }

 private:
  struct RowsWatch {
    ListContainer* list;
    int token;
  };
  void WatchRows(const QString& path);
  void OnRows(const QString& listPath, const RowsChange& change);
  // Hands a bag let go to the engine's collector, which frees it once no screen holds it.
  void Hand(std::unique_ptr<ElementBag> bag);
  void ReleaseRowBags(const QString& rowPath);

  UiRegistry& registry_;
  Operations& ops_;
  QPointer<QJSEngine> engine_;
  std::map<QString, std::unique_ptr<ElementBag>> bags_;
  std::map<QString, RowsWatch> watched_;  // by list path: lists that have bags under rows
  std::vector<std::unique_ptr<ElementBag>> releasing_;  // while rows are being removed
  std::map<QString, std::unique_ptr<ElementListModel>> models_;
  std::map<QString, int> rowHolds_;  // by row path: delegates that show the row
};

}  // namespace kelvaro
