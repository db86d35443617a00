// One screen element's properties for QML, found by its path and kept up to date from the
// element's change notifications (and those of the panels above it, which decide whether it
// is visible and takes touches). QML writes to an input's text, a toggle's isOn, a slider's
// value and a scroll view's position go back to the element; every other key is read-only.
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQmlPropertyMap>
#include <QQuickImageProvider>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace kelvaro {

// The address QML shows an image element's picture from: its file, or for encoded bytes the
// element's own address in ElementImageProvider with the picture's version; empty for none.
QString PictureSource(const std::string& path, const Image& image);

// Decodes the encoded picture an image element holds, by the element's path.
class ElementImageProvider final : public QQuickImageProvider {
 public:
  static constexpr const char* kName = "elements";
  explicit ElementImageProvider(const UiRegistry& registry);
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

 private:
  const UiRegistry& registry_;
};

class ElementBag : public QQmlPropertyMap {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by Ui.element(path)")

 public:
  ElementBag(UiRegistry& registry, const QString& path, QObject* parent);
  ~ElementBag() override;

  // A tap on a button; runs its handlers only when it is visible and takes touches.
  Q_INVOKABLE bool click();
  // A person finished editing an input (Enter or the focus left it).
  Q_INVOKABLE void endEdit();

  // The element the path names now; nullptr while it does not exist (a row not yet made).
  Element* element() const { return chain_.empty() || !bound_ ? nullptr : chain_.front().element; }

 protected:
  QVariant updateValue(const QString& key, const QVariant& input) override;

 private:
  struct Link {
    Element* element;
    int token;
  };

  void Bind();
  void Unbind(size_t firstAlive);
  void OnChange(Element& source, const std::string& property);
  void OnWritten(const QString& key, const QVariant& value);
  void Refresh();
  bool Writable(const QString& key) const;
  bool TakesTouches() const;

  UiRegistry& registry_;
  std::string path_;
  // The element the path names (when bound_) or its nearest existing ancestor path, then
  // every element above it.
  std::vector<Link> chain_;
  bool bound_ = false;
};

}  // namespace kelvaro
