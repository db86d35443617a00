// The QML side's one way into the screen-element model: `Ui.element(path)` gives an element's
// property bag. It holds no behaviour of its own.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QStringList>
#include <map>
#include <memory>

#include "element_bag.h"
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

  // One bag per path, kept for the bridge's life.
  Q_INVOKABLE kelvaro::ElementBag* element(const QString& path);
  // Runs a component's operation by name ("Trips.GoBack"), for the window's own keys (back)
  // that have no button of the model; false, with a warning, when it is unknown or fails.
  Q_INVOKABLE bool call(const QString& name);

  // Paths the screens asked for that the model does not have: a misspelt binding shows here
  // instead of as a control that silently does nothing.
  QStringList unknownPaths() const;

 private:
  UiRegistry& registry_;
  Operations& ops_;
  std::map<QString, std::unique_ptr<ElementBag>> bags_;
};

}  // namespace kelvaro
