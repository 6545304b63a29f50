// SPDX-License-Identifier: MIT
#include "model/MapRenderer.h"

#include "catalogue/FileError.h"
#include "model/Map.h"
#include "model/ResIcons.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

struct TSystemColor {
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
  QRgb Classic; // used when no application palette exists (the command line)
};

// The desktop's display colours (index nn of $FF0000nn) as Qt palette colours.
constexpr QPalette::ColorGroup A = QPalette::Active, I = QPalette::Inactive, D = QPalette::Disabled;
const std::array<TSystemColor, 31> kSystemColors{{
    {A, QPalette::Button, 0xC8C8C8},          // 0  scroll bar
    {A, QPalette::Dark, 0x000000},            // 1  desktop background
    {A, QPalette::Highlight, 0x99B4D1},       // 2  active caption
    {I, QPalette::Highlight, 0xBFCDDB},       // 3  inactive caption
    {A, QPalette::Window, 0xF0F0F0},          // 4  menu
    {A, QPalette::Base, 0xFFFFFF},            // 5  window
    {A, QPalette::Shadow, 0x646464},          // 6  window frame
    {A, QPalette::WindowText, 0x000000},      // 7  menu text
    {A, QPalette::Text, 0x000000},            // 8  window text
    {A, QPalette::HighlightedText, 0x000000}, // 9  caption text
    {A, QPalette::Mid, 0xB4B4B4},             // 10 active border
    {I, QPalette::Mid, 0xF4F7FC},             // 11 inactive border
    {A, QPalette::Dark, 0xABABAB},            // 12 application workspace
    {A, QPalette::Highlight, 0x0078D7},       // 13 highlight
    {A, QPalette::HighlightedText, 0xFFFFFF}, // 14 highlighted text
    {A, QPalette::Button, 0xF0F0F0},          // 15 button face
    {A, QPalette::Dark, 0xA0A0A0},            // 16 button shadow
    {D, QPalette::Text, 0x6D6D6D},            // 17 grey text
    {A, QPalette::ButtonText, 0x000000},      // 18 button text
    {I, QPalette::HighlightedText, 0x000000}, // 19 inactive caption text
    {A, QPalette::Light, 0xFFFFFF},           // 20 button highlight
    {A, QPalette::Shadow, 0x696969},          // 21 3D dark shadow
    {A, QPalette::Midlight, 0xE3E3E3},        // 22 3D light
    {A, QPalette::ToolTipText, 0x000000},     // 23 tooltip text
    {A, QPalette::ToolTipBase, 0xFFFFE1},     // 24 tooltip background
    {A, QPalette::NoRole, 0x000000},          // 25 no colour has this index
    {A, QPalette::Link, 0x0066CC},            // 26 hot-tracked item
    {A, QPalette::Highlight, 0xB9D1EA},       // 27 active caption gradient
    {I, QPalette::Highlight, 0xD7E4F2},       // 28 inactive caption gradient
    {A, QPalette::Highlight, 0x3399FF},       // 29 menu highlight
    {A, QPalette::Window, 0xF0F0F0},          // 30 menu bar
}};

inline QRgb ToRgb(TColor c) { return 0xFF000000u | BgrToRgb(c); }

// Everything a cell needs to be drawn, in screen colours; Frame is Fill for
// a cell without frame.
struct TCellPaint {
  QRgb Fill;
  QRgb Frame;
};

inline QRgb Screen(TColor c) { return (uint32_t(c) >> 24) == 0 ? ToRgb(c) : DisplayColor(c); }

// The paint of a cell: at scales 1 and 2 a framed cell is wholly its frame,
// so every cell becomes one plain colour there.
inline TCellPaint Paint(QRgb fill, QRgb frame, int s) {
  return s <= 2 ? TCellPaint{frame, frame} : TCellPaint{fill, frame};
}
inline TCellPaint Paint(const TCellLook& look, int s) {
  const QRgb fill = Screen(look.Fill);
  return Paint(fill, look.Framed ? Screen(look.Frame) : fill, s);
}

// Four pixels in one store (the copy of 16 bytes becomes one vector store).
inline void Store4(QRgb* out, QRgb a, QRgb b, QRgb c, QRgb d) {
  const QRgb four[4] = {a, b, c, d};
  std::memcpy(out, four, sizeof four);
}

// Four pixels a store; the last four may overlap the ones before, so a span
// of 6 takes two stores.
inline void FillSpan(QRgb* out, int n, QRgb c) {
  if (n < 4) {
    for (int i = 0; i < n; ++i)
      out[i] = c;
    return;
  }
  int i = 0;
  for (; i + 4 <= n; i += 4)
    Store4(out + i, c, c, c, c);
  if (i < n)
    Store4(out + n - 4, c, c, c, c);
}

// A cell of at least 4 pixels that lies wholly in the rectangle: its part of
// a frame row is all frame, its part of an inner row is frame, fill, ...,
// frame. Stores stay within the cell and may overlap each other.
inline void PaintWholeCell(QRgb* frameRow, QRgb* innerRow, int s, TCellPaint p) {
  const QRgb f = p.Frame, g = p.Fill;
  Store4(frameRow, f, f, f, f);
  Store4(innerRow, f, g, g, g);
  for (int i = 4; i < s - 4; i += 4) {
    Store4(frameRow + i, f, f, f, f);
    Store4(innerRow + i, g, g, g, g);
  }
  Store4(frameRow + s - 4, f, f, f, f);
  Store4(innerRow + s - 4, g, g, g, f);
}

// The part [from, to) of a cell that starts at picture column x0; the rows
// point at picture column `from`.
inline void PaintCellPart(QRgb* frameRow, QRgb* innerRow, int x0, int s, int from, int to, TCellPaint p) {
  const int n = to - from;
  FillSpan(frameRow, n, p.Frame);
  FillSpan(innerRow, n, p.Fill);
  if (from == x0)
    innerRow[0] = p.Frame;
  if (to == x0 + s)
    innerRow[n - 1] = p.Frame;
}

// Picture rows of a row of cells are frame rows (the top and bottom rows of
// the squares) or inner rows.
inline bool IsFrameRow(int py, int s) { return py % s == 0 || py % s == s - 1; }

// The first picture row of each kind that the cell row `cr` (counted from the
// top) has within [top, bottom); -1 for none.
struct TFirstRows {
  int Frame = -1;
  int Inner = -1;
};
TFirstRows FirstRows(int cr, int s, int top, int bottom) {
  TFirstRows rows;
  const int end = std::min(bottom, (cr + 1) * s);
  for (int py = std::max(top, cr * s); py < end && (rows.Frame < 0 || rows.Inner < 0); ++py) {
    int& first = IsFrameRow(py, s) ? rows.Frame : rows.Inner;
    if (first < 0)
      first = py;
  }
  return rows;
}

// At scale 1 a row of plain looks is a row of pixels: the look's count byte
// becomes the opaque alpha. Tells whether the row had looks that are not
// plain colours (left for the caller to draw): counts are at most 2, so only
// kMixedLook sets the top bits of the OR of all looks.
bool PlainLooksToScreen(const uint32_t* __restrict looks, QRgb* __restrict out, int n) {
  static_assert(TMap::kMixedLook == 0xFFFFFFFFu);
  uint32_t all = 0;
  for (int i = 0; i < n; ++i) {
    out[i] = looks[i] | 0xFF000000u;
    all |= looks[i];
  }
  return (all >> 24) == 0xFF;
}

// The places of n icons within a cell's inside: side by side, in as many
// rows as make them about square (two share a row, four take two rows).
QRect Slot(const QRect& inside, int n, int i) {
  const int columns = int(std::ceil(std::sqrt(double(n))));
  const int rows = (n + columns - 1) / columns;
  const int column = i % columns, row = i / columns;
  const int x0 = inside.left() + inside.width() * column / columns;
  const int x1 = inside.left() + inside.width() * (column + 1) / columns;
  const int y0 = inside.top() + inside.height() * row / rows;
  const int y1 = inside.top() + inside.height() * (row + 1) / rows;
  return QRect(x0, y0, x1 - x0, y1 - y0);
}

// A cell with resources at kIconScale and more: each resource's icon in its
// place over what the cell shows without them (its feature or its region
// colour); a type without an icon keeps its square of colour there. A cell
// none of whose types has an icon stays as drawn. `cell` is the cell's
// square in the picture.
void DrawCellIcons(const TMap& map, TResIcons& icons, const TCell& pixel, const QRect& cell,
                   std::optional<QPainter>& painter, QImage& target, const QRect& area, QPoint origin) {
  const int n = pixel.ResCount();
  const QRect inside = map.CellLook(pixel).Framed ? cell.adjusted(1, 1, -1, -1) : cell;
  std::array<const QImage*, 16> shown{};
  const int places = std::min<int>(n, int(shown.size()));
  bool any = false;
  for (int i = 0; i < places; ++i) {
    const TRes* res = pixel.GetRes(int16_t(i));
    shown[size_t(i)] = res ? icons.Scaled(*res->ResName(), Slot(inside, places, i).size(), map.Scale()) : nullptr;
    any = any || shown[size_t(i)];
  }
  if (!any)
    return;
  if (!painter) {
    painter.emplace(&target);
    painter->translate(-origin);
    painter->setClipRect(area);
  }
  const TColor under = pixel.IsFeatures() ? pixel.ColorMapFeatures() : pixel.ColorMapRegions();
  painter->fillRect(inside, QColor::fromRgb(Screen(under)));
  for (int i = 0; i < places; ++i) {
    const QRect slot = Slot(inside, places, i);
    if (const QImage* icon = shown[size_t(i)]) {
      painter->drawImage(slot.left() + (slot.width() - icon->width()) / 2,
                         slot.top() + (slot.height() - icon->height()) / 2, *icon);
    } else if (const TRes* res = pixel.GetRes(int16_t(i))) {
      painter->fillRect(slot, QColor::fromRgb(Screen(res->ResName()->Color())));
    }
  }
}

// The icons of the resource cells within `area` (picture pixels) of the
// picture drawn into `target` from `origin` on.
void DrawIcons(const TMap& map, const QRect& area, QImage& target, QPoint origin) {
  const int s = map.Scale();
  const int w = map.Width(), h = map.Height();
  const uint32_t* looks = map.CellLooks();
  std::optional<QPainter> painter; // made at the first icon: most views have few resources
  for (int cr = area.top() / s; cr <= area.bottom() / s; ++cr) {
    const uint32_t* row = looks + size_t(cr) * size_t(w);
    for (int cx = area.left() / s; cx <= area.right() / s; ++cx) {
      if ((row[cx] >> 24) == 0) // no resources, and no display colour
        continue;
      const TCell& pixel = *map.GetCell(cx, h - 1 - cr);
      if (pixel.HasRes())
        DrawCellIcons(map, *map.Icons(), pixel, QRect(cx * s, cr * s, s, s), painter, target, area, origin);
    }
  }
}

} // namespace

QRgb DisplayColor(TColor color) {
  const auto u = uint32_t(color);
  if ((u >> 24) != 0xFF)
    return ToRgb(TColor(u & 0xFFFFFF));
  const uint32_t index = u & 0xFFFFFF;
  if (index >= kSystemColors.size() || kSystemColors[index].Role == QPalette::NoRole)
    return 0xFF000000;
#ifdef _WIN32
  // Windows keeps the display colours itself; a COLORREF is $00BBGGRR, as a
  // map colour is.
  return ToRgb(TColor(GetSysColor(int(index))));
#else
  const TSystemColor& entry = kSystemColors[index];
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return QGuiApplication::palette().color(entry.Group, entry.Role).rgb();
  return 0xFF000000 | entry.Classic;
#endif
}

void RenderMap(const TMap& map, const QRect& rect, QImage& target) {
  const int s = map.Scale();
  const int w = map.Width(), h = map.Height();
  const QRect area = rect.intersected(QRect(0, 0, w * s, h * s));
  if (area.isEmpty())
    return;
  const int left = area.left(), right = area.right() + 1;
  const int top = area.top(), bottom = area.bottom() + 1;
  const int cx0 = left / s, cx1 = (right - 1) / s; // cell columns, inclusive
  const int cr0 = top / s, cr1 = (bottom - 1) / s; // cell rows from the top, inclusive

  // A plain look keeps the number of resources (0 to 2) its frame follows from.
  const QRgb frames[3] = {Screen(map.FrameOf(0)), Screen(map.FrameOf(1)), Screen(map.FrameOf(2))};
  const bool framed[3] = {map.FramedOf(0), map.FramedOf(1), map.FramedOf(2)};
  const uint32_t* looks = map.CellLooks();

  // Within a row of cells every frame row of the picture is the same, and so
  // is every inner row: the first of each kind is drawn and copied to the
  // others. A kind the rectangle leaves out is drawn into a spare row.
  std::vector<QRgb> spare(size_t(right - left));
  const size_t bytes = size_t(right - left) * sizeof(QRgb);
  uchar* const bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  const auto line = [&](int py) {
    return reinterpret_cast<QRgb*>(bits + (py - rect.top()) * stride) + (left - rect.left());
  };
  for (int cr = cr0; cr <= cr1; ++cr) {
    const int y = h - 1 - cr;
    const uint32_t* row = looks + size_t(cr) * size_t(w);
    // Only the rows of the cursor and the selection need the full rule.
    const bool special = map.Cur().y() == y || map.Sel().y() == y;
    const auto paintOf = [&](int cx) {
      const uint32_t look = row[cx];
      if (look == TMap::kMixedLook || (special && (map.IsCur(cx, y) || map.IsSel(cx, y))))
        return Paint(map.CellLook(*map.GetCell(cx, y)), s);
      const uint32_t count = look >> 24;
      const QRgb fill = look | 0xFF000000u;
      return Paint(fill, framed[count] ? frames[count] : fill, s);
    };
    if (s == 1 && !special) {
      // At scale 1 only the cursor and the selection have frames.
      QRgb* out = line(cr);
      if (PlainLooksToScreen(row + cx0, out, cx1 - cx0 + 1))
        for (int cx = cx0; cx <= cx1; ++cx)
          if (row[cx] == TMap::kMixedLook)
            out[cx - cx0] = paintOf(cx).Fill;
      continue;
    }
    const TFirstRows rows = FirstRows(cr, s, top, bottom);
    QRgb* const frameRow = rows.Frame < 0 ? spare.data() : line(rows.Frame);
    QRgb* const innerRow = rows.Inner < 0 ? spare.data() : line(rows.Inner);
    for (int cx = cx0; cx <= cx1; ++cx) {
      const int x0 = cx * s;
      if (s >= 4 && x0 >= left && x0 + s <= right) {
        PaintWholeCell(frameRow + (x0 - left), innerRow + (x0 - left), s, paintOf(cx));
      } else {
        const int from = std::max(x0, left), to = std::min(x0 + s, right);
        PaintCellPart(frameRow + (from - left), innerRow + (from - left), x0, s, from, to, paintOf(cx));
      }
    }
    for (int py = std::max(top, cr * s); py < std::min(bottom, (cr + 1) * s); ++py)
      if (py != rows.Frame && py != rows.Inner)
        std::memcpy(line(py), line(IsFrameRow(py, s) ? rows.Frame : rows.Inner), bytes);
  }
  if (map.Icons() && s >= kIconScale)
    DrawIcons(map, area, target, rect.topLeft());
}

TPictureSize WholePictureSize(const TMap& map) {
  const int64_t w = int64_t(map.Width()) * map.Scale(), h = int64_t(map.Height()) * map.Scale();
  const int64_t bytes = w * h * 4;
  if (bytes > (int64_t(1) << 31)) {
    int fits = map.Scale();
    while (fits > 1 && int64_t(map.Width()) * fits * map.Height() * fits * 4 > (int64_t(1) << 31))
      --fits;
    throw TFileError(QCoreApplication::translate("Files",
                                                 "The picture would be %1 x %2 pixels (%3 MB), more than 2048 MB; "
                                                 "scale %4 or less fits.")
                         .arg(w)
                         .arg(h)
                         .arg(bytes >> 20)
                         .arg(fits));
  }
  return {w, h, bytes};
}

QImage RenderWholeMap(const TMap& map) {
  const TPictureSize size = WholePictureSize(map);
  const int64_t w = size.Width, h = size.Height;
  QImage image(int(w), int(h), QImage::Format_RGB32);
  if (image.isNull() && w > 0 && h > 0)
    throw TFileError(
        QCoreApplication::translate("Files", "Not enough memory for a picture of %1 x %2 pixels.").arg(w).arg(h));
  RenderMap(map, QRect(0, 0, int(w), int(h)), image);
  return image;
}
