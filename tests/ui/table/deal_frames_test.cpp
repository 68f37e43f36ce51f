// Every frame the table paints during a deal, compared with the card back:
// no card that the deal leaves face down shows its face on the way.
#include <QEvent>
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <vector>

#include "table_tests.h"
#include "table_window.h"
#include "ui/art/art.h"

using namespace marquell;
using marquell::test::TableWindow;

namespace {

// Grabs the table at every paint (the grab draws what the paint is about to
// draw) and checks each card of `hidden` that can be seen in it.
class FrameChecker : public QObject {
 public:
  FrameChecker(TableWindow& w, std::vector<bool> hidden) : w_(w), hidden_(std::move(hidden)) {
    w_.t()->installEventFilter(this);
  }
  ~FrameChecker() override { w_.t()->removeEventFilter(this); }
  int frames = 0;
  int checked = 0;  // card pictures compared
  QString failure;  // the first card seen face up

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == w_.t() && event->type() == QEvent::Paint && !grabbing_) {
      grabbing_ = true;
      Check(w_.t()->grab().toImage().convertToFormat(QImage::Format_RGB32));
      grabbing_ = false;
    }
    return false;
  }

 private:
  void Check(const QImage& frame) {
    ++frames;
    ui::TableView* t = w_.t();
    const TableViews& v = w_.e().Views();
    const double s = t->Scale();
    const QSize size(int(std::lround(art::kPictureWidth * s)),
                     int(std::lround(art::kPictureHeight * s)));
    const QImage back = art::BackPixmap(w_.e().Data().DeckIndex(), size)
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    std::vector<QRectF> rects(kMaxCards);
    for (int pic = 0; pic < kMaxCards; ++pic)
      if (v.cards[pic].Visible) rects[pic] = t->CardRect(pic).adjusted(-1, -1, 1, 1);
    for (int pic = 0; pic < kMaxCards; ++pic) {
      const CardView& c = v.cards[pic];
      if (!hidden_[pic] || !c.Visible) continue;
      const QPointF corner = t->CardRect(pic).topLeft();
      const QPoint at(int(std::lround(corner.x())), int(std::lround(corner.y())));
      // The part of the card no card in front of it covers, sampled clear of
      // the rounded corners.
      const QImage face =
          art::FacePixmap(c.Suit, c.Num, size).toImage().convertToFormat(QImage::Format_RGB32);
      double to_back = 0, to_face = 0;
      int samples = 0;
      for (int y = 4; y < size.height() - 4; y += 3) {
        for (int x = 4; x < size.width() - 4; x += 3) {
          const QPoint p = at + QPoint(x, y);
          if (!frame.rect().contains(p)) continue;
          bool covered = false;
          for (int o = 0; o < kMaxCards && !covered; ++o)
            covered = v.cards[o].Visible && v.cards[o].Z > c.Z && rects[o].contains(p);
          if (covered) continue;
          const QRgb shown = frame.pixel(p);
          auto diff = [&](QRgb q) {
            return std::abs(qRed(shown) - qRed(q)) + std::abs(qGreen(shown) - qGreen(q)) +
                   std::abs(qBlue(shown) - qBlue(q));
          };
          to_back += diff(back.pixel(x, y));
          to_face += diff(face.pixel(x, y));
          ++samples;
        }
      }
      if (samples < 8) continue;
      ++checked;
      if (to_face < to_back && failure.isEmpty())
        failure = QString("card %1 (rank %2, suit %3) shows its face in frame %4")
                      .arg(pic)
                      .arg(c.Num)
                      .arg(c.Suit)
                      .arg(frames);
    }
  }

  TableWindow& w_;
  std::vector<bool> hidden_;
  bool grabbing_ = false;
};

}  // namespace

class DealFramesTest : public QObject {
  Q_OBJECT

 private slots:
  void HiddenCardsShowTheirBackInEveryFrame_data() {
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("before");  // a game dealt all face up, played first
    // A triangle, rows of face-down cards, a staircase with open cards under
    // closed ones, and a face-up tableau over a closed reserve.
    QTest::newRow("Klondike") << "Klondike"
                              << "Baker's Dozen";
    QTest::newRow("Spider") << "Spider"
                            << "Double Freecell";
    QTest::newRow("Yukon") << "Yukon"
                           << "Baker's Dozen";
    QTest::newRow("Canfield") << "Canfield"
                              << "Baker's Dozen";
  }
  void HiddenCardsShowTheirBackInEveryFrame() {
    QFETCH(QString, variant);
    QFETCH(QString, before);
    const std::string name = variant.toStdString();
    TableWindow w;
    // Which cards game 1 leaves face down (autoplay is off, so the table is
    // the deal's).
    w.w->StartGame(name, GameNo::Number(1));
    std::vector<bool> hidden(kMaxCards, false);
    int count = 0;
    for (int pic = 0; pic < kMaxCards; ++pic) {
      const CardView& c = w.e().Views().cards[pic];
      hidden[pic] = c.Visible && c.face_down;
      count += hidden[pic];
    }
    QVERIFY(count > 0);
    // A game that leaves every card face up; then game 1 again, watched.
    w.w->StartGame(before.toStdString(), GameNo::Number(2));
    for (int pic = 0; pic < kMaxCards; ++pic)
      if (hidden[pic]) QVERIFY(!w.e().Views().cards[pic].face_down);
    FrameChecker checker(w, hidden);
    w.w->StartGame(name, GameNo::Number(1));
    QVERIFY(checker.frames > 20);
    QVERIFY(checker.checked > 20);
    QVERIFY2(checker.failure.isEmpty(), qPrintable(checker.failure));
  }
};

QObject* NewDealFramesTest() { return new DealFramesTest; }

#include "deal_frames_test.moc"
