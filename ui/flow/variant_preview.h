// Pictures of the variants for the game-selection dialog: a second engine
// without a window deals one fixed game number of the variant, and the dealt
// table is painted as a miniature. Pictures are kept per variant and look.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <memory>
#include <string>

#include "ui/flow/table_miniature.h"

namespace marquell::ui {

class VariantPreviews {
 public:
  // Every variant is shown with this deal.
  static constexpr int kPreviewGame = 1;

  VariantPreviews();
  ~VariantPreviews();

  // The picture of variant `name`, `size` logical pixels at `dpr`; an unknown
  // name gives an empty picture.
  QPixmap Preview(const std::string& name, QSize size, qreal dpr, const MiniatureLook& look);
  // Pictures drawn so far and kept.
  int Cached() const { return cache_.size(); }
  // How often a deal was made for a picture (tests: a kept picture deals nothing).
  int Deals() const { return deals_; }

 private:
  struct Headless;
  std::unique_ptr<Headless> headless_;
  QHash<QString, QPixmap> cache_;
  int deals_ = 0;
};

}  // namespace marquell::ui
