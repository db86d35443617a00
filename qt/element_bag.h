// SPDX-License-Identifier: GPL-3.0-or-later
// One screen element's properties for QML, found by its path and kept up to date from the
// element's change notifications (and those of the panels above it, which decide whether it
// is visible and takes touches).
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QQuickImageProvider>
#include <QVariantList>
#include <array>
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

// The element's fields are fixed, compiled properties: a bag costs no meta-object of its own,
// so making the bags a screen asks for is cheap. One change signal serves them all (an
// element changes a few fields at a time, and QML re-reads only what it binds). Every
// property takes writes so that a refused one is not a script error: only an input's text, a
// toggle's isOn, a slider's value and a scroll view's position reach the element, and the
// model's value shows again afterwards.
class ElementBag : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by Ui.element(path)")
  Q_PROPERTY(QString path READ path CONSTANT)
  Q_PROPERTY(bool exists READ exists WRITE setExists NOTIFY changed)
  Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
  Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY changed)
  // Its own flag, whatever the panels above it: a control of another page offered here.
  Q_PROPERTY(bool selfVisible READ selfVisible NOTIFY changed)
  Q_PROPERTY(bool interactable READ interactable WRITE setInteractable NOTIFY changed)
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
  Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY changed)
  // The model's word for what the element shows; Theme.qml picks its colour.
  Q_PROPERTY(QString state READ state WRITE setState NOTIFY changed)
  Q_PROPERTY(bool isOn READ isOn WRITE setIsOn NOTIFY changed)
  Q_PROPERTY(double value READ value WRITE setValue NOTIFY changed)
  Q_PROPERTY(double min READ min WRITE setMin NOTIFY changed)
  Q_PROPERTY(double max READ max WRITE setMax NOTIFY changed)
  Q_PROPERTY(double position READ position WRITE setPosition NOTIFY changed)
  Q_PROPERTY(int rows READ rows WRITE setRows NOTIFY changed)
  Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY changed)
  Q_PROPERTY(QString rowType READ rowType WRITE setRowType NOTIFY changed)
  Q_PROPERTY(QString animation READ animation WRITE setAnimation NOTIFY changed)
  Q_PROPERTY(int animationCount READ animationCount WRITE setAnimationCount NOTIFY changed)
  Q_PROPERTY(double opacity READ opacity WRITE setOpacity NOTIFY changed)
  Q_PROPERTY(QVariantList scale READ scale WRITE setScale NOTIFY changed)
  Q_PROPERTY(bool blocksTouches READ blocksTouches WRITE setBlocksTouches NOTIFY changed)
  Q_PROPERTY(QString picture READ picture WRITE setPicture NOTIFY changed)
  Q_PROPERTY(bool hasPicture READ hasPicture WRITE setHasPicture NOTIFY changed)
  Q_PROPERTY(QString source READ source WRITE setSource NOTIFY changed)
  Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed)
  Q_PROPERTY(double height READ height WRITE setHeight NOTIFY changed)

 public:
  ElementBag(UiRegistry& registry, const QString& path, QObject* parent);
  ~ElementBag() override;

  // A tap on a button; runs its handlers only when it is visible and takes touches.
  Q_INVOKABLE bool click();
  // A person finished editing an input (Enter or the focus left it).
  Q_INVOKABLE void endEdit();

  // For good: lets go of the model at once (its element may be about to go), without a
  // signal; ShowRetired then shows the neutral values, once what it followed is gone. The maker
  // of a bag under a list's row retires it before the row is removed.
  void Retire();
  void ShowRetired() { Refresh(); }

  // The element the path names now; nullptr while it does not exist (a row not yet made).
  Element* element() const { return chain_.empty() || !bound_ ? nullptr : chain_.front().element; }

  QString path() const { return QString::fromStdString(path_); }
  bool exists() const { return values_[kExists].toBool(); }
  void setExists(const bool& v) { Write(kExists, QVariant::fromValue(v)); }
  QString kind() const { return values_[kKind].toString(); }
  void setKind(const QString& v) { Write(kKind, QVariant::fromValue(v)); }
  bool visible() const { return values_[kVisible].toBool(); }
  void setVisible(const bool& v) { Write(kVisible, QVariant::fromValue(v)); }
  bool selfVisible() const { return values_[kSelfVisible].toBool(); }
  bool interactable() const { return values_[kInteractable].toBool(); }
  void setInteractable(const bool& v) { Write(kInteractable, QVariant::fromValue(v)); }
  QString text() const { return values_[kText].toString(); }
  void setText(const QString& v) { Write(kText, QVariant::fromValue(v)); }
  QString placeholder() const { return values_[kPlaceholder].toString(); }
  void setPlaceholder(const QString& v) { Write(kPlaceholder, QVariant::fromValue(v)); }
  QString state() const { return values_[kState].toString(); }
  void setState(const QString& v) { Write(kState, QVariant::fromValue(v)); }
  bool isOn() const { return values_[kIsOn].toBool(); }
  void setIsOn(const bool& v) { Write(kIsOn, QVariant::fromValue(v)); }
  double value() const { return values_[kValue].toDouble(); }
  void setValue(const double& v) { Write(kValue, QVariant::fromValue(v)); }
  double min() const { return values_[kMin].toDouble(); }
  void setMin(const double& v) { Write(kMin, QVariant::fromValue(v)); }
  double max() const { return values_[kMax].toDouble(); }
  void setMax(const double& v) { Write(kMax, QVariant::fromValue(v)); }
  double position() const { return values_[kPosition].toDouble(); }
  void setPosition(const double& v) { Write(kPosition, QVariant::fromValue(v)); }
  int rows() const { return values_[kRows].toInt(); }
  void setRows(const int& v) { Write(kRows, QVariant::fromValue(v)); }
  int columns() const { return values_[kColumns].toInt(); }
  void setColumns(const int& v) { Write(kColumns, QVariant::fromValue(v)); }
  QString rowType() const { return values_[kRowType].toString(); }
  void setRowType(const QString& v) { Write(kRowType, QVariant::fromValue(v)); }
  QString animation() const { return values_[kAnimation].toString(); }
  void setAnimation(const QString& v) { Write(kAnimation, QVariant::fromValue(v)); }
  int animationCount() const { return values_[kAnimationCount].toInt(); }
  void setAnimationCount(const int& v) { Write(kAnimationCount, QVariant::fromValue(v)); }
  double opacity() const { return values_[kOpacity].toDouble(); }
  void setOpacity(const double& v) { Write(kOpacity, QVariant::fromValue(v)); }
  QVariantList scale() const { return values_[kScale].toList(); }
  void setScale(const QVariantList& v) { Write(kScale, QVariant::fromValue(v)); }
  bool blocksTouches() const { return values_[kBlocksTouches].toBool(); }
  void setBlocksTouches(const bool& v) { Write(kBlocksTouches, QVariant::fromValue(v)); }
  QString picture() const { return values_[kPicture].toString(); }
  void setPicture(const QString& v) { Write(kPicture, QVariant::fromValue(v)); }
  bool hasPicture() const { return values_[kHasPicture].toBool(); }
  void setHasPicture(const bool& v) { Write(kHasPicture, QVariant::fromValue(v)); }
  QString source() const { return values_[kSource].toString(); }
  void setSource(const QString& v) { Write(kSource, QVariant::fromValue(v)); }
  double width() const { return values_[kWidth].toDouble(); }
  void setWidth(const double& v) { Write(kWidth, QVariant::fromValue(v)); }
  double height() const { return values_[kHeight].toDouble(); }
  void setHeight(const double& v) { Write(kHeight, QVariant::fromValue(v)); }

 signals:
  void changed();

 private:
  enum Key {
    kExists,
    kKind,
    kVisible,
    kSelfVisible,
    kInteractable,
    kText,
    kPlaceholder,
    kState,
    kIsOn,
    kValue,
    kMin,
    kMax,
    kPosition,
    kRows,
    kColumns,
    kRowType,
    kAnimation,
    kAnimationCount,
    kOpacity,
    kScale,
    kBlocksTouches,
    kPicture,
    kHasPicture,
    kSource,
    kWidth,
    kHeight,
    kKeyCount
  };

  struct Link {
    Element* element;
    int token;
  };

  void Bind();
  void Unbind();
  void OnChange(Element& source, const std::string& property);
  void Write(Key key, const QVariant& value);
  void Refresh();
  bool Writable(Key key) const;
  bool TakesTouches() const;

  UiRegistry& registry_;
  std::string path_;
  std::array<QVariant, kKeyCount> values_;
  // The element the path names (when bound_) or its nearest existing ancestor path, then
  // every element above it.
  std::vector<Link> chain_;
  bool bound_ = false;
  bool retired_ = false;
};

}  // namespace kelvaro
