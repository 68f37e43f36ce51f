// What the game-flow windows keep between two openings: the variant pictures
// of the game-selection dialog. Owned by the table window.
#pragma once

#include <QObject>

#include "ui/flow/variant_preview.h"

namespace marquell::ui {

class FlowWindows : public QObject {
 public:
  explicit FlowWindows(QObject* parent) : QObject(parent) {}
  VariantPreviews& Previews() { return previews_; }

 private:
  VariantPreviews previews_;
};

}  // namespace marquell::ui
