// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "app_fonts.h"
#include "platform/text_catalog.h"

namespace kelvaro {

namespace {
const QUrl kMainScreen(QStringLiteral("qrc:/Kelvaro/Main.qml"));
}

AppWindow::AppWindow(AppOptions options) {
  // The engine's own thread starts reading the screens' types (and the modules they import)
  // now, while the App is made; Show's load waits for what is left of it.
  // The setup panel's About line reads it; main() sets it too, before parsing --version.
  QCoreApplication::setApplicationVersion(KELVARO_VERSION);
  engine_ = std::make_unique<QQmlApplicationEngine>();
  preload_ =
      std::make_unique<QQmlComponent>(engine_.get(), kMainScreen, QQmlComponent::Asynchronous);
  AppPorts ports;
  ports.haptics = &haptics_;
  ports.links = &links_;
  ports.dialogs = &dialogs_;
  ports.share = &share_;
  ports.capture = &capture_;
  ports.exit = &exit_;
  app_ = std::make_unique<App>(std::move(options), ports);
  // A right-to-left language mirrors the whole window: Main.qml follows the application's
  // direction, which also lays out texts without a direction of their own.
  QGuiApplication::setLayoutDirection(RightToLeft(app_->language()) ? Qt::RightToLeft
                                                                    : Qt::LeftToRight);
  share_.AttachLog(&app_->log());
  share_.AttachBanner([this](const std::string& title, const std::string& message) {
    app_->mainScript().ShowNotification(title, message);
  });
  haptics_.AttachLog(&app_->log());
  links_.AttachLog(&app_->log());
  notifications_.AttachLog(&app_->log());
  app_->pushClient().SetSystemNotifications(&notifications_);
  dialogs_.AttachLoop(app_->loop());
  names_.AttachCulture(&app_->culture());
  bridge_ = std::make_unique<UiBridge>(app_->ui(), app_->ops());
}

void AppWindow::InstallTranslators() {
  for (auto& translator : translators_) QCoreApplication::removeTranslator(translator.get());
  translators_.clear();
  catalogues_ = texts::InUse();
  // Qt asks the translator installed last first: the core's order is first to last.
  for (auto it = catalogues_.rbegin(); it != catalogues_.rend(); ++it) {
    auto translator = std::make_unique<QTranslator>();
    const std::string& bytes = (*it)->bytes();
    if (bytes.empty() || !translator->load(reinterpret_cast<const uchar*>(bytes.data()),
                                           static_cast<int>(bytes.size())))
      continue;
    QCoreApplication::installTranslator(translator.get());
    translators_.push_back(std::move(translator));
  }
  if (window_) engine_->retranslate();
}

AppWindow::~AppWindow() {
  app_->loop().SetWakeHook(nullptr);
  if (frames_) frames_->Stop();
  // The screens and their bags go before the model they follow.
  frames_.reset();
  capture_.AttachWindow(nullptr);
  notifications_.AttachWindow(nullptr);
  preload_.reset();
  engine_.reset();
  bridge_.reset();
  for (auto& translator : translators_) QCoreApplication::removeTranslator(translator.get());
}

bool AppWindow::Show(std::string& error) {
  // Before any text is laid out: a font added later would have every text laid out again.
  SetAppFontsFolder(QString::fromStdString(Files::Join(app_->files().AssetsFolder(), "fonts")));
  ResolveAppFonts();
  InstallTranslators();
  QStringList problems;
  // Collected while loading only: `problems` is gone once Show returns.
  const QMetaObject::Connection collect =
      QObject::connect(engine_.get(), &QQmlApplicationEngine::warnings,
                       [&problems](const QList<QQmlError>& warnings) {
                         for (const QQmlError& w : warnings) problems.push_back(w.toString());
                       });
  engine_->load(kMainScreen);
  QObject::disconnect(collect);
  preload_.reset();
  if (engine_->rootObjects().isEmpty()) {
    error = "the screens cannot be loaded: " + problems.join("; ").toStdString();
    return false;
  }
  window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
  if (!window_) {
    error = "the screens' root is not a window";
    return false;
  }
  capture_.AttachWindow(window_);
  notifications_.AttachWindow(window_);
  frames_ = std::make_unique<FrameDriver>(
      *window_, [this](double dt) { app_->BeginFrame(dt); }, [this] { app_->EndFrame(); });
  // Start-up runs before the first frame, so that frame shows its first screen (the sign-in
  // panel, or the cover over it while a returning driver signs in); the web waits for it.
  app_->HoldWebUntilShown();
  app_->Start();
  first_frame_ = QObject::connect(
      window_, &QQuickWindow::frameSwapped, window_,
      [this] {
        // Several frames may have been drawn before the first queued call arrives.
        QObject::disconnect(first_frame_);
        if (shown_) return;
        shown_ = true;
        // bench/compare.sh measures start to first frame by the process's own run.
        if (qEnvironmentVariableIsSet("KELVARO_EXIT_AFTER_FIRST_FRAME")) {
          std::fflush(nullptr);
          std::_Exit(0);
        }
        app_->FirstFrameShown();
      },
      Qt::QueuedConnection);
  ExitWhenShown(qEnvironmentVariable("KELVARO_EXIT_WHEN_SHOWN"));
  frames_->Start();
  window_->show();
  return true;
}

void AppWindow::ExitWhenShown(const QString& conditions) {
  if (conditions.isEmpty()) return;
  // bench/compare.sh times what a driver waits for: the process ends after the first frame
  // drawn from a model in which every listed element shows ("!PATH": is hidden). The model is
  // read when the frame takes it (the UI thread waits then), so the frame is the one that
  // shows it.
  const QStringList list = conditions.split(',', Qt::SkipEmptyParts);
  QObject::connect(
      window_, &QQuickWindow::afterSynchronizing, window_,
      [this, list] {
        bool all = true;
        for (const QString& condition : list) {
          const bool hidden = condition.startsWith('!');
          const std::string path = (hidden ? condition.mid(1) : condition).toStdString();
          const Element* e = app_->ui().Find(path);
          all = all && (e && e->VisibleInTree()) != hidden;
        }
        if (all) drawn_wanted_ = true;
      },
      Qt::DirectConnection);
  QObject::connect(
      window_, &QQuickWindow::frameSwapped, window_,
      [this] {
        if (!drawn_wanted_) return;
        std::fflush(nullptr);
        std::_Exit(0);
      },
      Qt::DirectConnection);
}

void AppWindow::SleepWhileIdle() {
  if (!frames_) return;
  frames_->SetIdle([this] { return shown_ ? app_->SecondsUntilNextFrame() : 0.0; });
  app_->loop().SetWakeHook([this] { frames_->WakeSoon(); });
}

}  // namespace kelvaro
