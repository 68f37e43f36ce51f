// The move history: one row per logged move with its source, destination and
// number of cards; the last move made is dark red and bold, the moves undone
// after it are olive. Built once when it opens.
#pragma once

#include <QColor>
#include <QDialog>
#include <vector>

class QTreeWidget;

namespace marquell {
struct HistoryRow;
}

namespace marquell::ui {

class HistoryWindow : public QDialog {
 public:
  static inline const QColor kLastMoveColour{128, 0, 0};
  static inline const QColor kUndoneColour{128, 128, 0};
  static inline const QColor kLegendBorder{0, 0, 64};

  explicit HistoryWindow(const std::vector<HistoryRow>& rows, QWidget* parent = nullptr);

  QTreeWidget* List() const { return list_; }

 private:
  QTreeWidget* list_;
};

}  // namespace marquell::ui
