// SPDX-License-Identifier: GPL-3.0-or-later
#include "element_bag.h"

#include <QCoreApplication>
#include <QThread>
#include <QUrl>
#include <algorithm>

namespace kelvaro {

namespace {

QVariant ToVariant(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::boolean:
      return j.get<bool>();
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return QVariant::fromValue(j.get<qint64>());
    case nlohmann::json::value_t::number_float:
      return j.get<double>();
    case nlohmann::json::value_t::string:
      return QString::fromStdString(j.get<std::string>());
    case nlohmann::json::value_t::array: {
      QVariantList list;
      for (const auto& item : j) list.push_back(ToVariant(item));
      return list;
    }
    default:
      return {};
  }
}

// Every key a bag holds, in the order of ElementBag::Key, with its neutral value, so that QML
// bindings exist before the element does (a row that is made later) and follow it once it
// does.
struct KeyInfo {
  const char* name;
  QVariant neutral;
};
const std::vector<KeyInfo>& Keys() {
  static const std::vector<KeyInfo> keys = {
      {"exists", false},
      {"kind", QString()},
      {"visible", false},
      {"selfVisible", false},
      {"interactable", false},
      {"text", QString()},
      {"placeholder", QString()},
      {"state", QString()},
      {"isOn", false},
      {"value", 0.0},
      {"min", 0.0},
      {"max", 1.0},
      {"position", 1.0},
      {"rows", 0},
      {"columns", 1},
      {"rowType", QString()},
      {"animation", QString()},
      {"animationCount", 0},
      {"opacity", 1.0},
      {"scale", QVariantList{1.0, 1.0, 1.0}},
      {"blocksTouches", true},
      {"picture", QString()},
      {"hasPicture", false},
      {"source", QString()},
      {"width", 0.0},
      {"height", 0.0},
  };
  return keys;
}

int KeyIndex(const std::string& name) {
  const auto& keys = Keys();
  for (size_t i = 0; i < keys.size(); ++i)
    if (name == keys[i].name) return static_cast<int>(i);
  return -1;
}

bool AffectsDescendants(const std::string& property) {
  return property == "visible" || property == "interactable" || property == "blocksTouches" ||
         property == "groupInteractable";
}

}  // namespace

QString PictureSource(const std::string& path, const Image& image) {
  if (!image.pictureBytes().empty())
    // The version makes a new picture a new address, so QML does not keep the old one.
    return QStringLiteral("image://%1/%2/%3")
        .arg(QLatin1String(ElementImageProvider::kName),
             QString::fromUtf8(QUrl::toPercentEncoding(QString::fromStdString(path))))
        .arg(image.pictureVersion());
  if (!image.picture().empty())
    return QUrl::fromLocalFile(QString::fromStdString(image.picture())).toString();
  return {};
}

ElementImageProvider::ElementImageProvider(const UiRegistry& registry)
    : QQuickImageProvider(QQmlImageProviderBase::Image), registry_(registry) {}

QImage ElementImageProvider::requestImage(const QString& id, QSize* size,
                                          const QSize& requestedSize) {
  QImage image;
  auto decode = [&] {
    // "<percent-encoded path>/<version>": the version only tells pictures apart.
    const QString path = QUrl::fromPercentEncoding(id.section('/', 0, 0).toUtf8());
    const auto* element = dynamic_cast<const kelvaro::Image*>(registry_.Find(path.toStdString()));
    if (!element || element->pictureBytes().empty()) return;
    const auto& bytes = element->pictureBytes();
    image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
  };
  // The model lives on the UI thread; an asynchronous load asks it there.
  if (QThread::currentThread() == QCoreApplication::instance()->thread())
    decode();
  else
    QMetaObject::invokeMethod(QCoreApplication::instance(), decode, Qt::BlockingQueuedConnection);
  if (size) *size = image.size();
  if (!image.isNull() && requestedSize.isValid() && !requestedSize.isEmpty())
    image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return image;
}

ElementBag::ElementBag(UiRegistry& registry, const QString& path, QObject* parent)
    : QObject(parent), registry_(registry), path_(path.toStdString()) {
  for (size_t i = 0; i < values_.size(); ++i) values_[i] = Keys()[i].neutral;
  Bind();
}

ElementBag::~ElementBag() {
  Unbind();
}

void ElementBag::Bind() {
  if (retired_) return;
  Element* target = registry_.Find(path_);
  bound_ = target != nullptr;
  // Not there yet: follow the nearest ancestor that is, to learn when its rows change.
  for (std::string prefix = path_; !target;) {
    const size_t cut = prefix.find_last_of(".[");
    if (cut == std::string::npos || cut <= prefix.find('.')) break;
    prefix.resize(cut);
    target = registry_.Find(prefix);
  }
  for (Element* e = target; e; e = e->parent()) {
    const int token = e->Listen(
        [this](Element& source, const std::string& property) { OnChange(source, property); });
    chain_.push_back({e, token});
  }
  Refresh();
}

void ElementBag::Unbind() {
  for (const Link& link : chain_) link.element->Unlisten(link.token);
  chain_.clear();
  bound_ = false;
}

void ElementBag::Retire() {
  Unbind();
  retired_ = true;
}

void ElementBag::OnChange(Element& source, const std::string& property) {
  const auto link = std::find_if(chain_.begin(), chain_.end(),
                                 [&](const Link& l) { return l.element == &source; });
  if (link == chain_.end()) return;
  const size_t at = static_cast<size_t>(link - chain_.begin());
  if (property == "rows" || property == "items") {
    // Rows or items above a bound element come and go without changing what the path names
    // (a removed row retires the bags under it first); our own list's row count shows.
    if (bound_) {
      if (at == 0 && property == "rows") Refresh();
      return;
    }
    // Not there yet: the nearest element on our path has new rows or items, which may be it.
    if (at == 0) {
      Unbind();
      Bind();
    }
    return;
  }
  if (at == 0 || AffectsDescendants(property)) Refresh();
}

void ElementBag::Refresh() {
  Element* e = element();
  bool differs = false;
  auto set = [&](int key, const QVariant& v) {
    if (key < 0 || values_[key] == v) return;
    values_[key] = v;
    differs = true;
  };
  if (!e) {
    for (size_t i = 0; i < values_.size(); ++i) set(static_cast<int>(i), Keys()[i].neutral);
  } else {
    set(kExists, true);
    // A key the element does not describe keeps its last value.
    const nlohmann::json described = e->Describe();
    for (const auto& [name, item] : described.items()) {
      set(KeyIndex(name), ToVariant(item));
    }
    set(kSelfVisible, e->visible());
    if (auto* panel = dynamic_cast<Panel*>(e)) set(kAnimationCount, panel->animationCount());
    if (auto* image = dynamic_cast<Image*>(e)) set(kSource, PictureSource(path_, *image));
  }
  if (differs) emit changed();
}

bool ElementBag::Writable(Key key) const {
  const Element* e = element();
  if (!e) return false;
  switch (e->kind()) {
    case ElementKind::Input:
      return key == kText;
    case ElementKind::Toggle:
      return key == kIsOn;
    case ElementKind::Slider:
      return key == kValue;
    case ElementKind::ScrollView:
      return key == kPosition;
    default:
      return false;
  }
}

bool ElementBag::TakesTouches() const {
  const Element* e = element();
  return e && e->VisibleInTree() && e->InteractableInTree();
}

void ElementBag::Write(Key key, const QVariant& written) {
  Element* e = element();
  if (e && Writable(key) && TakesTouches()) {
    if (auto* input = dynamic_cast<Input*>(e))
      input->SetText(written.toString().toStdString());
    else if (auto* toggle = dynamic_cast<Toggle*>(e))
      toggle->SetIsOn(written.toBool());
    else if (auto* slider = dynamic_cast<Slider*>(e))
      slider->SetValue(written.toFloat());
    else if (auto* scroll = dynamic_cast<ScrollView*>(e))
      scroll->SetPosition(written.toFloat());
  }
  // The model has the last word: a refused write, a clamped value or a handler's own change.
  // The signal goes out either way, so a control that showed the written value shows the
  // model's again.
  Refresh();
  emit changed();
}

bool ElementBag::click() {
  auto* button = dynamic_cast<Button*>(element());
  if (!button || !TakesTouches()) return false;
  button->Click();
  return true;
}

void ElementBag::endEdit() {
  auto* input = dynamic_cast<Input*>(element());
  if (input && TakesTouches()) input->EndEdit();
}

}  // namespace kelvaro
