// The splash window of the start-up: the title artwork and the version on
// white. It closes after three seconds, on a click or on a key press.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

namespace marquell::ui {

class Splash : public QWidget {
 public:
  explicit Splash(const QString& version, QWidget* parent = nullptr);
  // Runs once, when the splash closes for whatever reason.
  std::function<void()> on_closed;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QString version_line_;
  QTimer timer_;
};

}  // namespace marquell::ui
