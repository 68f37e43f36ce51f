/*
 * Draws miniature pictures of variants and keeps them. Preview builds a key from every input that
 * changes the pixels and returns a kept picture when it has one. On a miss it creates the
 * windowless engine if there is none yet, deals the fixed preview number, paints the dealt views,
 * ends the game and stores the picture. The engine is reused for every later deal.
 */
#include "ui/flow/variant_preview.h"

#include "engine/engine.h"
#include "engine/headless.h"
#include "variants/catalogue.h"

namespace marquell::ui {

struct VariantPreviews::Headless : HeadlessEngine {
  // The autoplay setting is written to the store before InitEngine, so the engine starts with it
  // switched off.
  Headless() {
    // The table as dealt, before any automatic move.
    store.Set("Data", "Autoplay", "0");
    engine.InitEngine();
  }
};

VariantPreviews::VariantPreviews() = default;
VariantPreviews::~VariantPreviews() = default;

QPixmap VariantPreviews::Preview(const std::string& name, QSize size, qreal dpr,
                                 const MiniatureLook& look) {
  // The same variant asked for at one size with dpr 1 and then dpr 2 gets two keys that differ
  // only after the "@", so each scale is dealt and painted once.
  const QString key = QString("%1|%2x%3@%4|%5|%6|%7|%8")
                          .arg(QString::fromStdString(name))
                          .arg(size.width())
                          .arg(size.height())
                          .arg(dpr)
                          .arg(look.deck_back)
                          .arg(look.background)
                          .arg(look.fade)
                          .arg(look.custom_colour);
  if (auto it = cache_.constFind(key); it != cache_.constEnd()) return *it;
  // The engine is made only on the first request that misses the cache, so a dialog served wholly
  // from the cache never builds one.
  if (!headless_) headless_ = std::make_unique<Headless>();
  Engine& e = headless_->engine;
  // Index 0 means the catalogue does not know the name. Returning here adds no deal and caches
  // nothing, so an unknown name is looked up again on every call.
  if (GameCatalogue().CatalogueIndexOf(name) == 0) return {};
  e.StartGame(name, GameNo::Number(kPreviewGame));
  // Counts only real deals, so a cache hit leaves Deals() unchanged.
  ++deals_;
  const TableViews& views = e.Views();
  const QPixmap pix = PaintMiniature(views, MiniatureArea(views, size), size, dpr, look);
  // No game is left running: ending it records nothing without a data folder.
  e.EndGame(0);
  cache_.insert(key, pix);
  return pix;
}

}  // namespace marquell::ui
