// Every variant fitted to windows of 1920 x 1080 and 1280 x 720, as dealt:
// the cards and markers lie inside the table, no card covers the corner
// index of a face-up card of a tableau fan where the window has the room to
// show it, and the layouts that used to leave a third of the width empty
// (the fans of the Fan family, the two rows of Baker's Dozen) spread across.
#include <QtTest>
#include <algorithm>
#include <set>

#include "table_tests.h"
#include "table_window.h"
#include "variants/catalogue.h"

using namespace marquell;
using marquell::test::TableWindow;

namespace {

// The top-left corner of a face that holds the rank, in twips.
constexpr double kIndexTwips = 180;

// Whether the fan of tableau pile p could show every face-up card's index
// down to the window's bottom: the steps of face-up cards kept to the index
// strip, those of face-down cards at a quarter (at least 4 pixels).
bool FanHasRoom(ui::TableView* t, Engine& e, int p) {
  const VariantRules& g = e.Games();
  const i32 order = g.HomePileOrder();
  if (order != 0 && order != 1) return true;
  const CardStore& a = e.Array();
  const double k = t->Scale() / ui::kTwipsPerPixel;
  const int top = a.GetTop(kTableau, p);
  double need = kCardHeight * k;
  for (int i = 0; i < top; ++i) {
    const double gap = std::max(0, a.SlotY(kTableau, p, i + 1) - a.SlotY(kTableau, p, i)) * k;
    const bool closed = e.Views().cards[a.CardAt(kTableau, p, i)].face_down;
    need += closed ? std::min(gap, std::max(gap / 4, 4.0)) : std::min(gap, kIndexTwips * k);
  }
  return t->CardRect(a.CardAt(kTableau, p, 0)).top() + need <= t->height();
}

}  // namespace

class FitLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryVariantFitsAndShowsItsIndices_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    QTest::newRow("1280 x 720") << QSize(1280, 720);
  }
  void EveryVariantFitsAndShowsItsIndices() {
    QFETCH(QSize, size);
    TableWindow w(size, true);
    ui::TableView* t = w.t();
    Engine& e = w.e();
    QVERIFY(t->ZoomToFit());
    // Drawn only when asked: the deals need no frames here.
    w.w->hide();
    const std::set<std::string> spread = {
        "Fan",     "La Belle Lucie", "Scotch Patience",  "Shamrocks",       "Super Flower Garden",
        "Trefoil", "Baker's Dozen",  "Castles in Spain", "Spanish Patience"};
    const QRectF inside = QRectF(t->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    const Catalogue& cat = GameCatalogue();
    for (i16 sid = 1; sid <= cat.TotalGames(); ++sid) {
      const std::string name = cat.GetGame(sid);
      w.w->StartGame(name, GameNo::Number(1));
      const double per_twip = t->Scale() / ui::kTwipsPerPixel;
      const auto& cards = e.Views().cards;
      QRectF used;
      for (int pic = 0; pic < kMaxCards; ++pic) {
        if (!cards[pic].Visible) continue;
        const QRectF r = t->CardRect(pic);
        used = used.united(r);
        QVERIFY2(inside.contains(r), qPrintable(QString("%1: card %2 at %3,%4 %5x%6")
                                                    .arg(QString::fromStdString(name))
                                                    .arg(pic)
                                                    .arg(r.x())
                                                    .arg(r.y())
                                                    .arg(r.width())
                                                    .arg(r.height())));
      }
      const CardStore& a = e.Array();
      for (int p = 0; p < e.Games().Piles(kTableau); ++p) {
        const MarkerView& m = e.Views().tableau_markers[p];
        const QPointF off = t->PileOffset(kTableau, p);
        const QRectF slot = t->ViewRect(m.Left + off.x(), m.Top + off.y());
        used = used.united(slot);
        QVERIFY2(inside.contains(slot), qPrintable(QString::fromStdString(name)));
        if (!FanHasRoom(t, e, p)) continue;
        for (int i = 0; i <= a.GetTop(kTableau, p); ++i) {
          const int pic = a.CardAt(kTableau, p, i);
          if (cards[pic].face_down) continue;
          const QRectF r = t->CardRect(pic);
          const QRectF index(r.topLeft(), QSizeF(kIndexTwips, kIndexTwips) * per_twip);
          for (int o = 0; o < kMaxCards; ++o) {
            if (!cards[o].Visible || cards[o].Z <= cards[pic].Z) continue;
            const QRectF over = t->CardRect(o).intersected(index);
            QVERIFY2(over.width() < 1 || over.height() < 1,
                     qPrintable(QString("%1: the index of pile %2 position %3 is under card %4")
                                    .arg(QString::fromStdString(name))
                                    .arg(p)
                                    .arg(i)
                                    .arg(o)));
          }
        }
      }
      if (size.width() == 1920 && spread.count(name)) {
        QVERIFY2(used.width() >= 0.8 * t->width(),
                 qPrintable(QString("%1 uses %2 of %3 pixels across")
                                .arg(QString::fromStdString(name))
                                .arg(used.width())
                                .arg(t->width())));
      }
    }
  }
};

QObject* NewFitLayoutTest() { return new FitLayoutTest; }

#include "fit_layout_test.moc"
