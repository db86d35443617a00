// SPDX-License-Identifier: GPL-3.0-or-later
// bare_window: Bare.qml in a window, ended right after its first frame is drawn, so a run of
// the process measures start to first frame and the memory it took to get there.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  QGuiApplication qt(argc, argv);
  QQuickStyle::setStyle("Material");
  QQmlApplicationEngine engine;
  engine.load(QUrl(QStringLiteral("qrc:/bare/Bare.qml")));
  if (engine.rootObjects().isEmpty()) return 1;
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
  if (!window) return 1;
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window,
      [] {
        std::fflush(nullptr);
        std::_Exit(0);
      },
      Qt::QueuedConnection);
  return QGuiApplication::exec();
}
