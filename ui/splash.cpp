/*
 * Shows a frameless, always-on-top start-up window centred on the primary screen, painted by
 * art::PaintSplash with the version line. A three-second single-shot timer, a mouse press or a key
 * press each call close(); closeEvent stops the timer and runs on_closed at most once.
 */
#include "ui/splash.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include "ui/art/art.h"

namespace marquell::ui {

// 5085 x 3405 twips at 15 twips a pixel.
Splash::Splash(const QString& version, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      version_line_("Version : " + version) {
  setObjectName("frmSplash");
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(339, 227);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
  timer_.setSingleShot(true);
  timer_.setInterval(3000);
  connect(&timer_, &QTimer::timeout, this, &QWidget::close);
  timer_.start();
}

void Splash::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  art::PaintSplash(p, rect(), version_line_);
}

void Splash::mousePressEvent(QMouseEvent*) { close(); }
void Splash::keyPressEvent(QKeyEvent*) { close(); }

void Splash::closeEvent(QCloseEvent* event) {
  timer_.stop();
  event->accept();
  // The callback is moved out and emptied first, so a later close finds nothing to run.
  if (auto done = std::move(on_closed)) {
    on_closed = nullptr;
    done();
  }
}

}  // namespace marquell::ui
