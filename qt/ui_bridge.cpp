#include "ui_bridge.h"

#include <QJSEngine>
#include <QJsonDocument>
#include <QQmlEngine>
#include <exception>

namespace kelvaro {

namespace {
UiBridge* current = nullptr;
}

UiBridge::UiBridge(UiRegistry& registry, Operations& operations, QObject* parent)
    : QObject(parent), registry_(registry), operations_(operations) {
  current = this;
}

UiBridge::~UiBridge() {
  // Bags unlisten from the model before it can go away.
  for (auto& [path, bag] : bags_) delete bag;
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
    auto* bag = new ElementBag(registry_, path, nullptr);
    QJSEngine::setObjectOwnership(bag, QJSEngine::CppOwnership);
    it = bags_.emplace(path, bag).first;
  }
  return it->second;
}

QVariant UiBridge::call(const QString& operation, const QStringList& args) {
  const Operation* op = operations_.Find(operation.toStdString());
  if (!op) {
    if (!unknown_operations_.contains(operation)) unknown_operations_.push_back(operation);
    qWarning("No operation %s", qPrintable(operation));
    return {};
  }
  OperationArgs list;
  for (const QString& arg : args) list.push_back(arg.toStdString());
  try {
    const nlohmann::json answer = (*op)(list);
    if (answer.is_null()) return {};
    const QByteArray text = QByteArray::fromStdString(nlohmann::json::array({answer}).dump());
    return QJsonDocument::fromJson(text).toVariant().toList().value(0);
  } catch (const std::exception& e) {
    qWarning("Operation %s failed: %s", qPrintable(operation), e.what());
    return {};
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
