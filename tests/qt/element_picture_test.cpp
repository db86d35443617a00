// SPDX-License-Identifier: GPL-3.0-or-later
// Image elements on screen: encoded pictures reach QML through the bridge's image provider
// under an address that changes with each new picture, and file pictures load from their file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>

#include "platform/image.h"
#include "support/test_support.h"
#include "ui_bridge.h"

namespace kelvaro {
namespace {

Bytes Png(int width, int height) {
  return *EncodePng(Bitmap(width, height, 3, 90));
}

TEST(ElementPicture, EncodedAndFilePicturesShowAndFollowEachChange) {
  UiRegistry ui;
  auto& panel = ui.Add<Panel>("Receipts", "Panel");
  auto& image = ui.Add<Image>("Receipts", "Code", &panel);
  Operations ops;
  UiBridge bridge(ui, ops);
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData("import QtQuick\nimport Kelvaro\nElementPicture { path: \"Receipts.Code\" }\n",
                    // Beside the module's own screens, so its QML types resolve as theirs do.
                    QUrl("qrc:/Kelvaro/picture-test.qml"));
  ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
  std::unique_ptr<QObject> root(component.create());
  ASSERT_TRUE(root);
  auto* item = qobject_cast<QQuickItem*>(root.get());
  auto* shown = item->childItems().value(0);
  ASSERT_NE(shown, nullptr);
  auto size = [&] { return shown->property("sourceSize").toSize(); };
  auto status = [&] { return shown->property("status").toInt(); };
  constexpr int kReady = 1;

  EXPECT_FALSE(item->isVisible());  // no picture yet

  image.SetPictureBytes(Png(4, 2));
  EXPECT_EQ(status(), kReady);
  EXPECT_EQ(size(), QSize(4, 2));
  EXPECT_TRUE(item->isVisible());
  // The element's own size decides the item's, as the receipt's code asks for.
  image.SetSize(256, 256);
  EXPECT_EQ(item->implicitWidth(), 256);

  // A new picture at the same path is a new address, so the old one is not kept.
  image.SetPictureBytes(Png(6, 3));
  EXPECT_EQ(size(), QSize(6, 3));

  test::TempDir dir;
  const std::string file = dir.File("bill #1.png");
  ASSERT_TRUE(Files(dir.path(), dir.path()).Write(file, Png(5, 8)).has_value());
  image.SetPicture(file);
  EXPECT_EQ(status(), kReady);
  EXPECT_EQ(size(), QSize(5, 8));

  image.SetPictureBytes({});
  EXPECT_FALSE(item->isVisible());
  // A hidden panel hides the picture it holds.
  image.SetPictureBytes(Png(4, 2));
  panel.SetVisible(false);
  EXPECT_FALSE(item->isVisible());
}

}  // namespace
}  // namespace kelvaro
