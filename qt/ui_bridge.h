// The QML side's one way into the screen-element model: `Ui.element(path)` gives an element's
// property bag, `Ui.call(name)` runs a component operation bound to a control (a page tab,
// the banner's close control). It holds no behaviour of its own.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <map>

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
  UiBridge(UiRegistry& registry, Operations& operations, QObject* parent = nullptr);
  ~UiBridge() override;
  static UiBridge* create(QQmlEngine* qml, QJSEngine* js);

  // One bag per path, kept for the bridge's life.
  Q_INVOKABLE kelvaro::ElementBag* element(const QString& path);
  // Runs a component operation by name; its JSON answer comes back as a plain value.
  Q_INVOKABLE QVariant call(const QString& operation, const QStringList& args = {});

  // Paths and operation names the screens asked for that the model does not have: a
  // misspelt binding shows here instead of as a control that silently does nothing.
  QStringList unknownPaths() const;
  QStringList unknownOperations() const { return unknown_operations_; }

 private:
  UiRegistry& registry_;
  Operations& operations_;
  std::map<QString, ElementBag*> bags_;
  QStringList unknown_operations_;
};

}  // namespace kelvaro
