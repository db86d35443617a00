/*
 * Lets QML reach element bags and named operations through one object that C++ makes and owns. The
 * constructor records the bridge in a file-wide pointer, and create() hands that same object to
 * the engine, so a bridge must exist before QML first uses the singleton. Bags are made on first
 * request and cached by path, which also gives unknownPaths() its list to check.
 */
#include "ui_bridge.h"

#include <QJSEngine>
#include <QQmlEngine>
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
  // A newer bridge may have replaced this one; its registration must survive.
  if (current == this) current = nullptr;
}

UiBridge* UiBridge::create(QQmlEngine* qml, QJSEngine*) {
  Q_ASSERT(current);
  // Image elements' encoded pictures are shown through the engine's provider.
  if (qml && !qml->imageProvider(ElementImageProvider::kName))
    qml->addImageProvider(ElementImageProvider::kName,
                          new ElementImageProvider(current->registry_));
  QJSEngine::setObjectOwnership(current, QJSEngine::CppOwnership);
  return current;
}

ElementBag* UiBridge::element(const QString& path) {
  auto it = bags_.find(path);
  if (it == bags_.end()) {
    auto bag = std::make_unique<ElementBag>(registry_, path, nullptr);
    // A parentless object returned from an invokable would otherwise belong to the JS engine,
    // which could collect it while bags_ still owns it.
    QJSEngine::setObjectOwnership(bag.get(), QJSEngine::CppOwnership);
    it = bags_.emplace(path, std::move(bag)).first;
  }
  return it->second.get();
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
