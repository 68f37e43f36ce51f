// Marquell artwork: card faces, backs, empty-pile markers, table backgrounds, toolbar and
// program icons, and the title picture. Everything is drawn with QPainter vector paths (the
// background tiles are computed per device pixel), so it stays sharp at any size and device
// pixel ratio. The Paint* functions draw straight onto a painter; the *Pixmap and *Image
// functions render once per size and device pixel ratio and keep the result in a cache.
//
// All functions need a QGuiApplication and must be called from the GUI thread.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QPainter;

namespace marquell::art {

// Every face, back and marker picture is 71 x 96 logical pixels (1065 x 1440 twips at 15
// twips a pixel). Drawn into another rectangle, a picture is stretched to fill it.
inline constexpr int kPictureWidth = 71;
inline constexpr int kPictureHeight = 96;
inline constexpr QSize kPictureSize{kPictureWidth, kPictureHeight};

// ---- Card faces -------------------------------------------------------------------------

// Suits as played and shown; hearts and diamonds are red, spades and clubs black (with the
// four-colour deck: diamonds blue, clubs green).
enum Suit : int { kHearts = 0, kSpades = 1, kDiamonds = 2, kClubs = 3 };
inline constexpr int kFaceCount = 52;

// Face picture number 1..52 of a card: hearts A..K are 1..13, then spades, diamonds, clubs.
constexpr int FacePictureNumber(int suit, int num) { return num + 13 * suit + 1; }
constexpr bool IsRedSuit(int suit) { return suit == kHearts || suit == kDiamonds; }

// The four-colour deck (off at first): the faces painted from then on show diamonds in
// blue and clubs in green. Switching drops the cached pictures.
void SetFourColourDeck(bool on);
bool FourColourDeck();

// Paints the face of a card: suit 0..3, num 0 (ace) .. 12 (king). Out-of-range values paint a
// blank card.
void PaintFace(QPainter& painter, const QRectF& rect, int suit, int num);

// ---- Card backs -------------------------------------------------------------------------

// The sixteen back numbers: 501-503, 511-512, 521-523, 531-533, 541-545.
std::span<const int> BackNumbers();
bool IsBackNumber(int back);
inline constexpr int kDefaultBack = 531;

// Paints back `back`; an unknown number paints the default back.
void PaintBack(QPainter& painter, const QRectF& rect, int back);

// ---- Empty-pile markers -----------------------------------------------------------------

// Markers 0..12 are rank slots (ace .. king), then the following.
enum Marker : int {
  kMarkerRun = 13,     // slot for whole runs: faint suit symbols, no rank
  kMarkerPlain = 14,   // plain slot
  kMarkerStop = 15,    // stop sign: the stock cannot be turned again
  kMarkerRedeal = 16,  // circling arrows captioned "Redeal"
  kMarkerRefill = 17,  // circling arrows captioned "Refill"
};
inline constexpr int kMarkerCount = 18;

// Paints marker 0..17 as a translucent overlay meant to lie on the table background. An
// out-of-range number paints the plain slot.
void PaintMarker(QPainter& painter, const QRectF& rect, int marker);

// ---- Cached card pictures ---------------------------------------------------------------

// Pictures of `size` logical pixels at device pixel ratio `dpr`: the pixmap holds
// round(size * dpr) device pixels and reports `dpr` as its ratio. Corners outside the
// rounded card are transparent.
QPixmap FacePixmap(int suit, int num, QSize size = kPictureSize, qreal dpr = 1.0,
                   bool selected = false);
QPixmap BackPixmap(int back, QSize size = kPictureSize, qreal dpr = 1.0);
QPixmap MarkerPixmap(int marker, QSize size = kPictureSize, qreal dpr = 1.0);

// The selected-card look: every colour channel inverted, transparency kept.
QImage Inverted(const QImage& image);

// Drops every cached picture and tile (for instance after the screen changed).
void ClearCaches();

// ---- Table backgrounds ------------------------------------------------------------------

// The 33 tile numbers, by theme: Bricks 1-5, Marbles 11-13, Paper 21-25, Rocks 31-34,
// Stars 41-43, Surfaces 51-55, Water 61-65, Wood 71-73.
std::span<const int> TileNumbers();
bool IsTileNumber(int tile);
// "Bricks", "Marbles", ... for a tile number, empty for any other value.
QString TileTheme(int tile);
// Logical size of a tile in pixels (80..200 each way); empty for an unknown number.
QSize TileSize(int tile);
// The tile rendered at `dpr`, cached. Repeated side by side it shows no seam.
QImage TileImage(int tile, qreal dpr = 1.0);
// Start positions of whole tiles along one axis: 0, tile, 2*tile, ... up to and including
// the last start not beyond `surface`.
std::vector<int> TileStarts(int tile, int surface);

// Background indices besides the tile numbers.
inline constexpr int kCustomColourIndex = 1000;
inline constexpr int kFirstNamedColour = 1001;
inline constexpr int kLastNamedColour = 1025;

struct NamedColour {
  QString name;
  QColor colour;
};
// The named colour of index 1001..1025, nothing for any other index.
std::optional<NamedColour> NamedColourAt(int index);

// Colours are packed as red + 256 * green + 65536 * blue.
constexpr std::int32_t PackColour(int red, int green, int blue) {
  return red + 256 * green + 65536 * blue;
}
std::int32_t PackColour(const QColor& colour);

// The 256 bands of a colour background, top to bottom: from `packed` to black when `fade`,
// otherwise 256 times `packed`. A packed value above 0xFFFFFF draws black.
std::array<QColor, 256> ColourBands(std::int32_t packed, bool fade);

// Paints background `index` over `surface` (logical coordinates of the painter): a tile
// number is tiled from the surface's top-left corner with whole tiles, 1000 is the custom
// colour, 1001..1025 a named colour, each colour solid or faded to black by `fade`. Returns
// false, painting nothing, for an index that names neither a tile nor a colour.
bool PaintBackground(QPainter& painter, const QRect& surface, int index, bool fade,
                     std::int32_t customColour);

// ---- Icons and title artwork ------------------------------------------------------------

// Toolbar buttons, by their keys: "New", "Select", "Restart", "Autoplay", "Undo", "Redo",
// "Back", "ReplayStop", "Forward", "Statistics", "Help", "Hint".
enum class ToolIcon {
  kNew,
  kSelect,
  kRestart,
  kAutoplay,
  kUndo,
  kRedo,
  kReplayBack,
  kReplayStop,
  kReplayForward,
  kStatistics,
  kHelp,
  kHint,
};
inline constexpr int kToolIconCount = 12;
std::optional<ToolIcon> ToolIconForKey(const QString& key);

void PaintToolIcon(QPainter& painter, const QRectF& rect, ToolIcon icon);
// A scalable icon; its disabled mode is a faded grey version.
QIcon ToolbarIcon(ToolIcon icon);

void PaintProgramIcon(QPainter& painter, const QRectF& rect);
QIcon ProgramIcon();

// An icon drawn by `paint` into the given rectangle at whatever size and pixel
// ratio it is shown; the painter may draw the Selected and Active modes its own
// way, and the disabled mode is a faded grey version of what it draws.
using IconPainter = std::function<void(QPainter&, const QRectF&, QIcon::Mode)>;
QIcon PaintedIcon(IconPainter paint);
// The program icon as a square image of `pixels` (for desktop entries).
QImage ProgramIconImage(int pixels = 256);

// The product's title picture: a fan of cards and the name "Marquell" on a transparent
// background, laid out to fit `rect` (best at an aspect of about 3:2 to 2:1).
void PaintTitleArt(QPainter& painter, const QRectF& rect);
// The fan of cards alone (for a box that shows the name in its own label), fitted to `rect`.
void PaintCardFan(QPainter& painter, const QRectF& rect);
// The whole splash picture: white ground, title picture, the `versionLine` (for instance
// "Version : 5.0") and a coloured band along the bottom.
void PaintSplash(QPainter& painter, const QRectF& rect, const QString& versionLine);

}  // namespace marquell::art
