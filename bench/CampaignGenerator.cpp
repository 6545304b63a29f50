// SPDX-License-Identifier: MIT
#include "CampaignGenerator.h"

#include "catalogue/Types.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// Sea cells of the region picture get this colour, and PickColors rejects any region colour whose
// low 16 bits match it, so sea and region colours cannot be confused.
const TColor kSea = Rgb(41, 140, 233);
// Black is 0, so a cell without a city or port is marked with a colour no
// picture holds.
const TColor kNoMark = kVoidColor;
const TColor kRiver = 0xFF0000;   // blue
const TColor kFord = 0xFFFF00;    // aqua
const TColor kSource = 0xFFFFFF;  // white
const TColor kCoast = 0x00FFFF;   // yellow
const TColor kVolcano = 0x0000FF; // red
// Owner value for sea cells. Region numbers start at 0, so -1 never clashes with them. MakeLand
// marks all land as 0 until GrowRegions gives each cell its real region.
constexpr int kSeaOwner = -1;

// splitmix64: small, and the same numbers on every platform.
class TRng {
public:
  // The sequence depends only on the seed. WriteCampaign mixes spec.Seed, Width and Height into
  // it, so one spec always produces the same campaign.
  explicit TRng(uint64_t seed) : f_State(seed) {}
  // Each call advances the state by a fixed odd step and scrambles it with two multiply-xorshift
  // rounds. Each result depends only on the seed and the number of earlier calls.
  uint64_t Next() {
    uint64_t z = (f_State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Reduces the 64-bit value modulo n, so n must be positive. The leftover bias toward low results
  // is negligible for the small n used in this file.
  int Below(int n) { return int(Next() % uint64_t(n)); }
  // Divides the top 53 bits by 2^53, giving a double in [0, 1). For example, all bits set gives
  // (2^53 - 1) / 2^53, just below 1.
  double Unit() { return double(Next() >> 11) / double(1ull << 53); }

private:
  uint64_t f_State;
};

// Value noise: random values on a coarse lattice, bilinear in between.
class TNoise {
public:
  // The lattice gets width / step + 2 columns and height / step + 2 rows, so At can always read
  // one corner further. For example, width 100 and step 20 give 7 columns, while At reads at most
  // column 5.
  TNoise(TRng& rng, int width, int height, int step)
      : f_Step(step), f_Columns(width / step + 2), f_Values(size_t(f_Columns) * size_t(height / step + 2)) {
    // Lattice values come from the shared rng, so building noises in another order changes every
    // later random number.
    for (float& v : f_Values)
      v = float(rng.Unit());
  }
  // Blends the four lattice corners around the cell bilinearly. x and y must be non-negative and
  // within the constructor's size. For example, with step 10 and x 25, gx is 2 and fx is 0.5, so
  // `top` is the mean of columns 2 and 3.
  float At(int x, int y) const {
    const int gx = x / f_Step, gy = y / f_Step;
    const float fx = float(x % f_Step) / float(f_Step), fy = float(y % f_Step) / float(f_Step);
    const auto v = [&](int i, int j) { return f_Values[size_t(j) * size_t(f_Columns) + size_t(i)]; };
    const float top = v(gx, gy) * (1 - fx) + v(gx + 1, gy) * fx;
    const float bottom = v(gx, gy + 1) * (1 - fx) + v(gx + 1, gy + 1) * fx;
    return top * (1 - fy) + bottom * fy;
  }

private:
  int f_Step;
  // Row stride of f_Values.
  int f_Columns;
  std::vector<float> f_Values;
};

// The map in picture order: index y * Width + x, y counted from the top.
struct TWorld {
  // Map size in cells. Owner, Marks and Features each hold Width * Height entries. Colors holds
  // one entry per region once PickColors has run.
  int Width, Height;
  std::vector<int32_t> Owner;   // region number, or kSeaOwner
  std::vector<TColor> Marks;    // black city, white port, kNoMark for none
  std::vector<TColor> Features; // the feature picture
  std::vector<TColor> Colors;   // region colours

  // Row-major index. Callers must pass coordinates that are on the map.
  size_t At(int x, int y) const { return size_t(y) * size_t(Width) + size_t(x); }
  bool OnMap(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
  // Off-map cells count as sea, so the flood and neighbour tests need no separate bounds check.
  bool IsLand(int x, int y) const { return OnMap(x, y) && Owner[At(x, y)] != kSeaOwner; }
};

// The four edge neighbours as (dx, dy), in the order up, left, right, down. DrawFeatures indexes
// this order when it turns a river.
constexpr std::array<std::array<int, 2>, 4> kSides{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};

// A continent of two octaves of noise that sinks into the sea at the edges.
void MakeLand(TWorld& w, TRng& rng) {
  const int side = std::min(w.Width, w.Height);
  // The coarse lattice spacing is a fifth of the shorter side (at least 8 cells). The fine one is
  // a twenty-fourth (at least 4 cells).
  const TNoise coarse(rng, w.Width, w.Height, std::max(8, side / 5));
  const TNoise fine(rng, w.Width, w.Height, std::max(4, side / 24));
  // Width of the band along the edges where land fades out: 6% of the shorter side, at least 2
  // cells. For example, a shorter side of 400 gives 24.
  const double shore = std::max(2.0, 0.06 * side);
  for (int y = 0; y < w.Height; ++y)
    for (int x = 0; x < w.Width; ++x) {
      // The coarse octave gets weight 0.7 and the fine one 0.3. Since both lie in [0, 1], v does
      // too.
      double v = 0.7 * coarse.At(x, y) + 0.3 * fine.At(x, y);
      // Distance to the nearest edge, in units of `shore`. Border cells get 0 and so always become
      // sea, which rings the map with water.
      const double edge = std::min({x, y, w.Width - 1 - x, w.Height - 1 - y}) / shore;
      if (edge < 1)
        v *= edge;
      // The land threshold is 0.42. For example, v 0.6 at edge 0.5 drops to 0.3 and becomes sea.
      // Every land cell is owner 0 at this point.
      w.Owner[w.At(x, y)] = v > 0.42 ? 0 : kSeaOwner;
    }
}

// Seeds on random land cells; every land cell joins the seed whose flood
// reaches it first. Land that no flood reaches (islands without a seed) sinks.
int GrowRegions(TWorld& w, TRng& rng, int regions, std::vector<size_t>& seeds) {
  std::vector<size_t> land;
  for (size_t i = 0; i < w.Owner.size(); ++i)
    if (w.Owner[i] != kSeaOwner)
      land.push_back(i);
  // Requires at least four land cells per region, so the draw below finds distinct seeds with few
  // retries.
  if (land.size() < size_t(regions) * 4)
    throw std::runtime_error("too little land for that many regions");
  std::unordered_set<size_t> taken;
  // Repeats draws until `regions` distinct land cells are found. Seed r becomes region r.
  while (seeds.size() < size_t(regions)) {
    const size_t cell = land[size_t(rng.Below(int(land.size())))];
    if (taken.insert(cell).second)
      seeds.push_back(cell);
  }
  // A fresh grid that starts all sea. Land cells the flood never reaches keep kSeaOwner and so
  // sink.
  std::vector<int32_t> owner(w.Owner.size(), kSeaOwner);
  std::vector<size_t> queue;
  queue.reserve(land.size());
  for (size_t r = 0; r < seeds.size(); ++r) {
    owner[seeds[r]] = int32_t(r);
    queue.push_back(seeds[r]);
  }
  // Breadth-first flood over a queue that grows while it is read. All seeds start in the queue, so
  // each cell goes to the region whose frontier reaches it first in queue order.
  for (size_t head = 0; head < queue.size(); ++head) {
    // Queue entries are picture indices, decoded back to x and y here.
    const int x = int(queue[head] % size_t(w.Width)), y = int(queue[head] / size_t(w.Width));
    for (const auto& d : kSides) {
      const int nx = x + d[0], ny = y + d[1];
      // Only unclaimed land is taken. IsLand still reads the old w.Owner, where land is 0 and sea
      // is -1.
      if (!w.IsLand(nx, ny) || owner[w.At(nx, ny)] != kSeaOwner)
        continue;
      owner[w.At(nx, ny)] = owner[queue[head]];
      queue.push_back(w.At(nx, ny));
    }
  }
  // Every region keeps at least its seed cell, so the requested count is also the real count.
  w.Owner = std::move(owner);
  return regions;
}

// Draws random, distinct region colours. None of them is black, white or kVoidColor, the colours
// used for cities, ports and "no mark".
void PickColors(TWorld& w, TRng& rng, int regions) {
  std::unordered_set<TColor> used{kBlack, kWhite, kVoidColor};
  while (int(w.Colors.size()) < regions) {
    const TColor c = Rgb(rng.Below(256), rng.Below(256), rng.Below(256));
    if ((c & 0xFFFF) != (kSea & 0xFFFF) && used.insert(c).second)
      w.Colors.push_back(c);
  }
}

// True when all four neighbours are on the map and belong to `region`. A mark on such a cell
// touches neither sea nor another region.
bool IsInterior(const TWorld& w, int x, int y, int32_t region) {
  for (const auto& d : kSides)
    if (!w.OnMap(x + d[0], y + d[1]) || w.Owner[w.At(x + d[0], y + d[1])] != region)
      return false;
  return true;
}

// True when any on-map neighbour already has a city or port mark.
bool NextToMark(const TWorld& w, int x, int y) {
  for (const auto& d : kSides)
    if (w.OnMap(x + d[0], y + d[1]) && w.Marks[w.At(x + d[0], y + d[1])] != kNoMark)
      return true;
  return false;
}

// A city inside each region (its seed when that is inside), then a port on
// the coast of most coastal regions: a land cell by the sea whose land
// neighbours are its own region, so the port cannot be taken for another.
void PlaceCitiesAndPorts(TWorld& w, TRng& rng, const std::vector<size_t>& seeds, TCampaignCounts& counts) {
  const int regions = int(seeds.size());
  // wantsPort is drawn for every region before the scan, so the order in which cells are scanned
  // does not change the rng sequence.
  std::vector<bool> hasCity(size_t(regions), false), wantsPort(size_t(regions), false), hasPort(size_t(regions), false);
  for (int r = 0; r < regions; ++r) {
    const int x = int(seeds[size_t(r)] % size_t(w.Width)), y = int(seeds[size_t(r)] / size_t(w.Width));
    // A seed becomes the region's city only if it is interior. Otherwise the scan below looks for
    // another cell.
    if (IsInterior(w, x, y, r)) {
      w.Marks[seeds[size_t(r)]] = kBlack;
      hasCity[size_t(r)] = true;
    }
    // About four regions in five want a port, since Below(5) returns 0 one time in five.
    wantsPort[size_t(r)] = rng.Below(5) != 0;
  }
  // One scan in picture order. For each region, the first qualifying cell in that order gets its
  // city or port.
  for (int y = 0; y < w.Height; ++y)
    for (int x = 0; x < w.Width; ++x) {
      const int32_t r = w.Owner[w.At(x, y)];
      // Skips sea, marked cells and cells next to a mark, so no two marks touch. Seed cities
      // cannot touch each other either, because an interior seed has only its own region around
      // it.
      if (r == kSeaOwner || NextToMark(w, x, y) || w.Marks[w.At(x, y)] != kNoMark)
        continue;
      // A region whose seed was not interior gets its city at the first interior cell found.
      if (!hasCity[size_t(r)] && IsInterior(w, x, y, r)) {
        w.Marks[w.At(x, y)] = kBlack;
        hasCity[size_t(r)] = true;
        // A cell used for a city is never also tested as a port.
        continue;
      }
      if (!wantsPort[size_t(r)] || hasPort[size_t(r)])
        continue;
      // alone starts true and is cleared by an off-map side or by a neighbour from another region.
      bool bySea = false, alone = true;
      for (const auto& d : kSides) {
        const int nx = x + d[0], ny = y + d[1];
        if (!w.OnMap(nx, ny))
          alone = false;
        else if (w.Owner[w.At(nx, ny)] == kSeaOwner)
          bySea = true;
        else if (w.Owner[w.At(nx, ny)] != r)
          alone = false;
      }
      // A port needs sea on at least one side and no land of another region next to it.
      if (bySea && alone) {
        w.Marks[w.At(x, y)] = kWhite;
        hasPort[size_t(r)] = true;
      }
    }
  // These counts can be below the region count: a region may find no interior cell or no coastal
  // cell.
  counts.Cities = int(std::count(hasCity.begin(), hasCity.end(), true));
  counts.Ports = int(std::count(hasPort.begin(), hasPort.end(), true));
}

// Land with no mark and no feature yet. Rivers, coast cells and the volcano each need such a cell,
// so they never overlap each other or a city or port.
bool FreeLand(const TWorld& w, int x, int y) {
  return w.IsLand(x, y) && w.Marks[w.At(x, y)] == kNoMark && w.Features[w.At(x, y)] == 0;
}

// Rivers wander from a source until they reach the sea or meet something.
void DrawFeatures(TWorld& w, TRng& rng, int rivers, TCampaignCounts& counts) {
  // Each try picks one random cell. If that cell is sea or already taken, no river is drawn, so
  // fewer rivers than `rivers` may appear.
  for (int n = 0; n < rivers; ++n) {
    int x = rng.Below(w.Width), y = rng.Below(w.Height);
    if (!FreeLand(w, x, y))
      continue;
    w.Features[w.At(x, y)] = kSource;
    int heading = rng.Below(4);
    // 30 to 229 steps, counting the source.
    const int length = 30 + rng.Below(200);
    for (int step = 1; step < length; ++step) {
      // One step in four turns, by adding 1 or 3 to the heading modulo 4. In kSides's order (up,
      // left, right, down), half of these turns point back at the cell just left, which ends the
      // river.
      if (rng.Below(4) == 0)
        heading = (heading + (rng.Below(2) ? 1 : 3)) % 4;
      x += kSides[size_t(heading)][0];
      y += kSides[size_t(heading)][1];
      // Stops at the sea, the map's edge, a mark or any earlier feature, including this river's
      // own cells.
      if (!FreeLand(w, x, y))
        break;
      // Steps 40, 81, 122 and so on are fords; every other step is river.
      w.Features[w.At(x, y)] = step % 41 == 40 ? kFord : kRiver;
      // Counts river and ford cells but not the source.
      ++counts.RiverCells;
    }
  }
  // Coast pass: roughly one free land cell in six that has an on-map sea neighbour gets kCoast. A
  // cell on the map's edge is not counted as coast because of the edge alone.
  for (int y = 0; y < w.Height; ++y)
    for (int x = 0; x < w.Width; ++x) {
      // Short-circuit: a random number is drawn only for free land cells.
      if (!FreeLand(w, x, y) || rng.Below(6) != 0)
        continue;
      for (const auto& d : kSides)
        if (w.OnMap(x + d[0], y + d[1]) && !w.IsLand(x + d[0], y + d[1])) {
          w.Features[w.At(x, y)] = kCoast;
          break;
        }
    }
  // At most 1000 tries for a single volcano. A map with almost no free land may get none.
  for (int tries = 0; tries < 1000; ++tries) {
    const int x = rng.Below(w.Width), y = rng.Below(w.Height);
    if (FreeLand(w, x, y)) {
      w.Features[w.At(x, y)] = kVolcano;
      break;
    }
  }
}

// A plain 24-bit TGA, rows from the bottom, with the footer: as the game's
// tools write map_regions.tga and map_features.tga.
QByteArray Tga(int width, int height, const std::vector<TColor>& pixelsFromTop) {
  // The 18-byte header, per the TGA format. Byte 2 = 2 means uncompressed true colour, bytes 12 to
  // 15 are width and height little-endian, and byte 16 = 24 bits per pixel. The image descriptor
  // at byte 17 stays 0, which means rows run from the bottom. Width and height must fit in 16
  // bits.
  QByteArray out(18, '\0');
  out[2] = 2;
  out[12] = char(width & 0xFF);
  out[13] = char(width >> 8);
  out[14] = char(height & 0xFF);
  out[15] = char(height >> 8);
  out[16] = 24;
  // Three bytes per pixel. For example, 100 by 50 makes 18 + 15000 bytes before the footer.
  out.resize(18 + qsizetype(width) * height * 3);
  char* to = out.data() + 18;
  // Writes the bottom row first, to match the zero descriptor. Each pixel is written as blue,
  // green, red.
  for (int y = height - 1; y >= 0; --y)
    for (int x = 0; x < width; ++x) {
      const TColor c = pixelsFromTop[size_t(y) * size_t(width) + size_t(x)];
      *to++ = char(BlueOf(c));
      *to++ = char(GreenOf(c));
      *to++ = char(RedOf(c));
    }
  // The footer, 26 bytes in all: zero extension and developer offsets, then the signature and its
  // terminating zero.
  out.append(QByteArray(8, '\0'));
  out.append("TRUEVISION-XFILE.", 17);
  out.append('\0');
  return out;
}

void Save(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A failed open or a short write throws, which stops WriteCampaign.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray CrLf(const QStringList& lines) {
  // Every line ends in CRLF, including the last. The text is converted to Latin-1; everything this
  // file generates is ASCII.
  return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// The buildings file: a header, the hidden_resources line, then building
// blocks with requirements naming the hidden resources, to `bytes`.
QStringList Buildings(int bytes, TRng& rng) {
  const QStringList hidden = CampaignHiddenResources();
  QStringList lines{QStringLiteral(";;; export_descr_buildings.txt of a generated campaign"), QString(),
                    QStringLiteral("hidden_resources ") + hidden.join(u' '), QString()};
  // Counts each line's length plus 2 for CRLF. The loop stops after the first whole block that
  // reaches `bytes`, so it overshoots by less than one block. The header lines are not counted.
  qsizetype size = 0;
  for (int b = 0; size < bytes; ++b) {
    QStringList block{QStringLiteral("building building_%1").arg(b), QStringLiteral("{"),
                      QStringLiteral("    levels level_%1_a level_%1_b").arg(b), QStringLiteral("    {")};
    // Two levels per building, each requiring one randomly chosen hidden resource.
    for (const char* level : {"a", "b"}) {
      block << QStringLiteral("        level_%1_%2 requires factions { all, } and hidden_resource %3")
                   .arg(b)
                   .arg(QLatin1String(level))
                   .arg(hidden[rng.Below(int(hidden.size()))])
            << QStringLiteral("        {") << QStringLiteral("            capability")
            << QStringLiteral("            {")
            << QStringLiteral("                recruit_pool \"unit_%1\" 1 0.1 2 0 requires factions { all, }").arg(b)
            << QStringLiteral("                trade_base_income_bonus bonus %1").arg(rng.Below(4))
            << QStringLiteral("            }") << QStringLiteral("            construction %1").arg(2 + rng.Below(4))
            << QStringLiteral("            cost %1").arg(400 + 100 * rng.Below(20))
            << QStringLiteral("            settlement_min town") << QStringLiteral("            upgrades")
            << QStringLiteral("            {") << QStringLiteral("            }") << QStringLiteral("        }");
    }
    block << QStringLiteral("    }") << QStringLiteral("}") << QString();
    for (const QString& line : block)
      size += line.size() + 2;
    lines << block;
  }
  return lines;
}

QStringList DescrRegions(const TWorld& w, TRng& rng, const QStringList& names, bool hiddenToo) {
  QStringList lines{QStringLiteral("; descr_regions.txt of a generated campaign"), QString()};
  // Blocks follow region order and use the colours from PickColors, so block r matches region r's
  // colour in map_regions.tga.
  for (int r = 0; r < int(w.Colors.size()); ++r) {
    const TColor c = w.Colors[size_t(r)];
    lines << QStringLiteral("Region_%1").arg(r);
    // Every third region gets a legion line, so readers see blocks of two lengths.
    if (r % 3 == 0)
      lines << QStringLiteral("\tlegion: Legio_%1").arg(r);
    lines << QStringLiteral("\tTown_%1").arg(r) << QStringLiteral("\tfaction_%1").arg(r % 8)
          << QStringLiteral("\trebels_%1").arg(r % 5)
          << QStringLiteral("\t%1 %2 %3").arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c));
    QStringList ress;
    // One to four resource draws. Without hiddenToo a name may repeat; with it, a repeated name is
    // skipped.
    for (int k = 1 + rng.Below(4); k > 0; --k)
      if (const QString& name = names[rng.Below(int(names.size()))]; !hiddenToo || !ress.contains(name))
        ress << name; // the real-shaped lines (with hidden names) name a type once
    // Only the first eight hidden names are drawn, and a name already present adds nothing.
    if (hiddenToo)    // one hidden resource in three regions, a second in some
      for (int k = rng.Below(3) == 0 ? 1 + rng.Below(2) : 0; k > 0; --k)
        if (const QString name = CampaignHiddenResources()[rng.Below(8)]; !ress.contains(name))
          ress << name;
    lines << u'\t' + ress.join(QStringLiteral(", ")) << QStringLiteral("\t%1").arg(r % 10)
          << QStringLiteral("\t%1").arg(r % 6);
    // Six regions in seven get a religion line, and its two shares sum to 100. For example, r 55
    // gives sunfaith 35 and oldgods 65.
    if (r % 7 != 0)
      lines << QStringLiteral("\treligions { sunfaith %1 oldgods %2 }").arg(30 + r % 50).arg(70 - r % 50);
    lines << QString();
  }
  return lines;
}

// A resource line for cell (x, y), y counted from the top.
QString ResourceLine(const TWorld& w, TRng& rng, const QStringList& names, int x, int y, bool amount) {
  const QString name = names[rng.Below(int(names.size()))];
  // Files count rows from the bottom, so on a 200-row map, y 0 becomes 199.
  const int fromBottom = w.Height - 1 - y;
  // Fields are separated by a comma and a tab. With an amount the second field is a quantity from
  // 1 to 3. QuantityBlocks, which overwrites the second field, only sees lines that have an
  // amount.
  if (amount)
    return QStringLiteral("resource\t%1,\t%2,\t%3,\t%4").arg(name).arg(1 + rng.Below(3)).arg(x).arg(fromBottom);
  return QStringLiteral("resource\t%1,\t%2,\t%3").arg(name).arg(x).arg(fromBottom);
}

// The cells for misplaced resources: every city and port cell, then sea
// cells, each once, in picture order.
std::vector<size_t> MisplacedCells(const TWorld& w, int count) {
  std::vector<size_t> cells;
  // Marked cells come first and sea cells fill the rest. Both loops stop once `count` is reached.
  // The result can be shorter than `count` if the map has too few such cells.
  for (size_t i = 0; i < w.Marks.size() && int(cells.size()) < count; ++i)
    if (w.Marks[i] != kNoMark)
      cells.push_back(i);
  for (size_t i = 0; i < w.Owner.size() && int(cells.size()) < count; ++i)
    if (w.Owner[i] == kSeaOwner)
      cells.push_back(i);
  return cells;
}

// The resource lines, on distinct free land cells, rows from the bottom; the
// spec's misplaced ones spread among them.
QStringList ResourceLines(const TWorld& w, TRng& rng, const QStringList& names, const TCampaignSpec& spec) {
  QStringList lines;
  std::unordered_set<size_t> used;
  // Capped at spec.ResourceLines, so onLand never goes negative.
  const std::vector<size_t> misplaced = MisplacedCells(w, std::min(spec.Misplaced, spec.ResourceLines));
  // For example, 500 lines with 20 misplaced cells found leaves 480 lines for free land.
  const int onLand = spec.ResourceLines - int(misplaced.size());
  int placed = 0;
  // Retries without limit, so the map must hold at least onLand free land cells. `used` keeps each
  // cell to one line.
  while (placed < onLand) {
    const int x = rng.Below(w.Width), y = rng.Below(w.Height);
    if (!FreeLand(w, x, y) || !used.insert(w.At(x, y)).second)
      continue;
    // Without amounts, one line in ten carries a quantity, as many mods write them.
    lines << ResourceLine(w, rng, names, x, y, spec.Amounts || spec.QuantityBlocks || placed % 10 == 9);
    ++placed;
  }
  for (size_t cell : misplaced) {
    const int x = int(cell % size_t(w.Width)), y = int(cell / size_t(w.Width));
    // Each misplaced line goes in at a random position from 0 to the current size, so these lines
    // spread among the land lines instead of trailing them.
    lines.insert(rng.Below(int(lines.size()) + 1),
                 ResourceLine(w, rng, names, x, y, spec.Amounts || spec.QuantityBlocks));
  }
  return lines;
}

QStringList DescrStrat(const TWorld& w, TRng& rng, const QStringList& names, const TCampaignSpec& spec) {
  QStringList lines{QStringLiteral("; descr_strat.txt of a generated campaign"),
                    QStringLiteral("campaign\t\tgenerated_campaign"), QStringLiteral("playable")};
  for (int f = 0; f < 8; ++f)
    lines << QStringLiteral("\tfaction_%1").arg(f);
  lines << QStringLiteral("end") << QStringLiteral("start_date\t1080 summer") << QStringLiteral("end_date\t1530 winter")
        << QString() << QStringLiteral("; >>>> start of resources <<<<");
  // The resource lines sit between the start and end marker comments.
  lines << ResourceLines(w, rng, names, spec);
  lines << QStringLiteral("; >>>> end of resources <<<<") << QString();
  // One town per region, owned by faction r % 8, the same owner that DescrRegions writes for the
  // region.
  for (int r = 0; r < int(w.Colors.size()); ++r)
    lines << QStringLiteral("faction\tfaction_%1, comfortable caution").arg(r % 8) << QStringLiteral("settlement")
          << QStringLiteral("{") << QStringLiteral("\tlevel town") << QStringLiteral("\tregion Region_%1").arg(r)
          << QStringLiteral("\tyear_founded 0") << QStringLiteral("\tpopulation %1").arg(800 + r % 4000)
          << QStringLiteral("\tplan_set default_set") << QStringLiteral("}") << QString();
  return lines;
}

// ---- A real campaign's script ----

const char* const kFactions[] = {"aldermark", "varnese", "kethari", "solmiri", "dravani",
                                 "ostrel",    "tamurai", "quessan", "slave"};
// kFactions has nine entries. The header lists the last one, slave, as nonplayable and leaves it
// out of the playable list. f must lie in [0, kFactionCount).
constexpr int kFactionCount = int(std::size(kFactions));
const char* const kUnits[] = {"noble guard cavalry", "town militia", "spear levy",   "peasant archers",
                              "mounted scouts",      "heavy foot",   "axemen",       "crossbowmen",
                              "light lancers",       "pikemen",      "siege onager", "hill skirmishers"};
const char* const kBuildings[] = {"core_building wooden_pallisade",
                                  "hinterland_roads roads",
                                  "barracks militia_hall",
                                  "market trader",
                                  "temple_of_sun shrine",
                                  "farms farms",
                                  "port harbour",
                                  "smith blacksmith"};
const char* const kTraits[] = {"GoodCommander", "NaturalMilitarySkill", "Pious", "Drink", "GoodAdministrator"};

QString Faction(int f) { return QString::fromLatin1(kFactions[f]); }

// A random land cell for a character, rows from the bottom.
std::pair<int, int> LandCell(const TWorld& w, TRng& rng) {
  // Repeats draws until a land cell appears, so the map must have land. GrowRegions already
  // guarantees some.
  for (;;) {
    const int x = rng.Below(w.Width), y = rng.Below(w.Height);
    if (w.IsLand(x, y))
      return {x, w.Height - 1 - y};
  }
}

QStringList ScriptHeader() {
  QStringList lines{QStringLiteral("; Custom campaign script of a generated campaign"), QString(),
                    QStringLiteral("campaign\t\tgenerated_campaign"), QStringLiteral("playable")};
  for (int f = 0; f + 1 < kFactionCount; ++f)
    lines << u'\t' + Faction(f);
  lines << QStringLiteral("end") << QStringLiteral("unlockable") << QStringLiteral("end")
        << QStringLiteral("nonplayable") << QStringLiteral("\tslave") << QStringLiteral("end") << QString()
        << QStringLiteral("start_date\t1080 summer") << QStringLiteral("end_date\t1530 winter")
        << QStringLiteral("timescale\t2.00") << QString() << QStringLiteral("rebelling_characters_active")
        << QStringLiteral("night_battles_enabled") << QStringLiteral("brigand_spawn_value 10")
        << QStringLiteral("pirate_spawn_value 28") << QString()
        << QStringLiteral("; >>>> start of regions section <<<<") << QString();
  return lines;
}

// The resource lines in groups of a few dozen, each under a comment, as mod
// tools and hand edits leave them.
QStringList ScriptResources(const QStringList& resourceLines, TRng& rng) {
  QStringList lines;
  // Groups of 20 to 49 lines, except the last, which may be shorter. An empty input produces no
  // groups.
  for (qsizetype i = 0, part = 1; i < resourceLines.size(); ++part) {
    lines << QStringLiteral("; resources, part %1").arg(part);
    // Below(30) is drawn once per group, when its end is set.
    for (qsizetype end = std::min(resourceLines.size(), i + 20 + rng.Below(30)); i < end; ++i)
      lines << resourceLines[i];
    lines << QString();
  }
  return lines;
}

QStringList Settlement(int region, TRng& rng) {
  QStringList lines{
      QStringLiteral("settlement"),
      QStringLiteral("{"),
      QStringLiteral("\tlevel %1").arg(rng.Below(3) ? QStringLiteral("town") : QStringLiteral("large_town")),
      QStringLiteral("\tregion Region_%1").arg(region),
      QStringLiteral("\tyear_founded 0"),
      QStringLiteral("\tpopulation %1").arg(400 + rng.Below(6000)),
      QStringLiteral("\tplan_set default_set"),
      QStringLiteral("\tfaction_creator %1").arg(Faction(region % kFactionCount))};
  // One to four buildings, drawn with repeats allowed.
  for (int b = 1 + rng.Below(4); b > 0; --b)
    lines << QStringLiteral("\tbuilding") << QStringLiteral("\t{")
          << QStringLiteral("\t\ttype %1").arg(QString::fromLatin1(kBuildings[rng.Below(int(std::size(kBuildings)))]))
          << QStringLiteral("\t}");
  lines << QStringLiteral("}") << QString();
  return lines;
}

// A faction's opening statements and its settlements: the regions whose
// number leaves it as the remainder.
QStringList FactionSettlements(int f, int regions, TRng& rng) {
  QStringList lines{QStringLiteral("faction\t%1, comfortable caution").arg(Faction(f)),
                    QStringLiteral("ai_label\t\tdefault"), QStringLiteral("denari\t%1").arg(3000 + 500 * f),
                    QStringLiteral("denari_kings_purse\t3500"), QString()};
  // Regions f, f + 9, f + 18 and so on. For example, with 20 regions, faction 2 gets regions 2 and
  // 11.
  for (int r = f; r < regions; r += kFactionCount)
    lines << Settlement(r, rng);
  return lines;
}

// A character with an army of `units` units: 5 + units lines.
QStringList Character(const TWorld& w, TRng& rng, int f, int n, int units) {
  const auto [x, y] = LandCell(w, rng);
  // Character 0 of each faction is the named leader; the rest are generals.
  QStringList lines{QStringLiteral("character\t%1_%2, %3, male, age %4, , x %5, y %6")
                        .arg(Faction(f))
                        .arg(n)
                        .arg(n == 0 ? QStringLiteral("named character, leader") : QStringLiteral("general"))
                        .arg(20 + rng.Below(40))
                        .arg(x)
                        .arg(y),
                    QStringLiteral("traits %1 %2 , %3 1")
                        .arg(QString::fromLatin1(kTraits[rng.Below(int(std::size(kTraits)))]))
                        .arg(1 + rng.Below(3))
                        .arg(QString::fromLatin1(kTraits[rng.Below(int(std::size(kTraits)))])),
                    QStringLiteral("army")};
  // The first unit is always kUnits[0]; later units are drawn only from entries 1 onward.
  for (int u = 0; u < units; ++u)
    lines << QStringLiteral("unit\t\t%1\t\t\t\texp %2 armour 0 weapon_lvl 0")
                 .arg(QString::fromLatin1(kUnits[u == 0 ? 0 : 1 + rng.Below(int(std::size(kUnits)) - 1)]))
                 .arg(rng.Below(3));
  lines << QString() << QString();
  return lines;
}

// Characters and armies filling exactly `budget` lines; what is too short for
// one more army becomes records of characters without one.
QStringList Characters(const TWorld& w, TRng& rng, int f, int budget) {
  QStringList lines;
  // Adds a character while at least 6 lines remain, the size of a character with one unit.
  for (int n = 0; budget - int(lines.size()) >= 6; ++n) {
    // The most units that still fit. For example, budget 40 with 30 lines used leaves room for 5
    // units, so the army gets min(5, 2 to 20) units.
    const int room = budget - int(lines.size()) - 5;
    lines << Character(w, rng, f, n, std::min(room, 2 + rng.Below(19)));
  }
  // The last 0 to 5 lines become one-line records, so exactly `budget` lines are returned.
  while (int(lines.size()) < budget)
    lines << QStringLiteral("character_record\t%1_elder_%2, male, commander, age 60, alive, never_a_leader")
                 .arg(Faction(f))
                 .arg(lines.size());
  return lines;
}

QStringList Diplomacy(TRng& rng) {
  QStringList lines{QStringLiteral("; >>>> start of diplomacy section <<<<"), QString()};
  for (int f = 0; f < kFactionCount; ++f) {
    QStringList others;
    // Each other faction is included about half the time. An empty draw falls back to the next
    // faction, so the list is never empty.
    for (int g = 0; g < kFactionCount; ++g)
      if (g != f && rng.Below(2))
        others << Faction(g);
    lines << QStringLiteral("core_attitudes\t%1, \t%2\t\t\t%3")
                 .arg(Faction(f))
                 .arg(100 * (1 + rng.Below(6)))
                 .arg(others.isEmpty() ? Faction((f + 1) % kFactionCount) : others.join(QStringLiteral(", ")));
    lines << QStringLiteral("faction_relationships\t%1, at_war_with\t%2")
                 .arg(Faction(f))
                 .arg(f + 1 < kFactionCount ? QStringLiteral("slave") : Faction(0));
  }
  lines << QString() << QStringLiteral("; >>>> end of script <<<<");
  return lines;
}

// A script of `spec.ScriptLines` lines when they leave room for the
// characters; longer otherwise.
// The resource lines twice, in the two quantity blocks of the remastered
// edition: as they are with the game's quantities on, with quantity 1 off.
QStringList QuantityBlocks(const QStringList& resourceLines, TRng& rng) {
  QStringList off;
  for (const QString& line : resourceLines) {
    // Each input line is split into name, quantity, x and y. The copy sets the quantity to 1.
    QStringList pieces = line.split(QStringLiteral(",\t"));
    pieces[1] = QStringLiteral("1");
    off << pieces.join(QStringLiteral(",\t"));
  }
  QStringList lines{QStringLiteral("resource_quantity_enabled")};
  // Each block is regrouped on its own, so the two blocks draw different group sizes.
  lines << ScriptResources(resourceLines, rng) << QStringLiteral("end") << QString()
        << QStringLiteral("resource_quantity_disabled");
  lines << ScriptResources(off, rng) << QStringLiteral("end") << QString();
  return lines;
}

QStringList CampaignScript(const TWorld& w, TRng& rng, const QStringList& names, const TCampaignSpec& spec) {
  QStringList lines = ScriptHeader();
  // Draws a fresh set of resource lines from the current rng state.
  const QStringList resources = ResourceLines(w, rng, names, spec);
  lines << (spec.QuantityBlocks ? QuantityBlocks(resources, rng) : ScriptResources(resources, rng));
  lines << QStringLiteral("; >>>> start of factions section <<<<") << QString();
  std::vector<QStringList> settlements;
  // `fixed` counts the header, the resources, the section marker and all settlements. The
  // characters fill whatever spec.ScriptLines leaves after these parts and the diplomacy.
  qsizetype fixed = lines.size();
  // Settlements are built before the character budget is set, because their length is random.
  for (int f = 0; f < kFactionCount; ++f)
    fixed += settlements.emplace_back(FactionSettlements(f, int(w.Colors.size()), rng)).size();
  const QStringList diplomacy = Diplomacy(rng);
  // The budget is 0 when the fixed parts already exceed ScriptLines; the script is then longer
  // than asked.
  const int budget = std::max(0, spec.ScriptLines - int(fixed + diplomacy.size()));
  for (int f = 0; f < kFactionCount; ++f)
    lines << settlements[size_t(f)]
          << Characters(w, rng, f, budget / kFactionCount + (f == 0 ? budget % kFactionCount : 0));
  lines << diplomacy;
  return lines;
}

} // namespace

QStringList CampaignResourceNames() {
  // A single space-separated string split into names. WriteProgramFolder writes each name with
  // itself as its text.
  return QStringLiteral("gold silver fish furs grain timber iron ivory wine slaves marble textiles dyes tobacco silk "
                        "sugar sulfur tin spices cotton amber coal wool elephants camels dogs olive_oil glass "
                        "pottery incense hides lead copper pigs")
      .split(u' ');
}

QStringList CampaignHiddenResources() {
  // DescrRegions draws only from the first eight of these names; Buildings draws from all of them.
  return QStringLiteral("capital major_city port_town frontier river_port holy_site horse_country highland "
                        "old_capital trade_hub marsh salt_flats")
      .split(u' ');
}

QStringList CampaignReligions() { return {QStringLiteral("sunfaith"), QStringLiteral("oldgods")}; }

TCampaignCounts WriteCampaign(const QString& folder, const TCampaignSpec& spec) {
  // The same spec always gives the same files, and a change of size alone gives a different map.
  TRng rng(spec.Seed * 0x2545F4914F6CDD1Dull + uint64_t(spec.Width) * 131 + uint64_t(spec.Height));
  TWorld w{spec.Width,
           spec.Height,
           std::vector<int32_t>(size_t(spec.Width) * size_t(spec.Height)),
           std::vector<TColor>(size_t(spec.Width) * size_t(spec.Height), kNoMark),
           std::vector<TColor>(size_t(spec.Width) * size_t(spec.Height), 0),
           {}};
  TCampaignCounts counts;
  // The steps must run in this order: regions need land, colours and marks need regions, and
  // features avoid marks. They share one rng, so changing any step changes everything after it.
  MakeLand(w, rng);
  std::vector<size_t> seeds;
  counts.Regions = GrowRegions(w, rng, spec.Regions, seeds);
  PickColors(w, rng, spec.Regions);
  PlaceCitiesAndPorts(w, rng, seeds, counts);
  // At least 4 river tries, otherwise one for every three regions.
  DrawFeatures(w, rng, std::max(4, spec.Regions / 3), counts);

  std::vector<TColor> regions(w.Owner.size());
  for (size_t i = 0; i < regions.size(); ++i)
    regions[i] = w.Marks[i] != kNoMark ? w.Marks[i] : w.Owner[i] == kSeaOwner ? kSea : w.Colors[size_t(w.Owner[i])];

  const QStringList names = CampaignResourceNames();
  QDir().mkpath(folder);
  const QDir dir(folder);
  Save(dir.filePath(QStringLiteral("map_regions.tga")), Tga(w.Width, w.Height, regions));
  Save(dir.filePath(QStringLiteral("map_features.tga")), Tga(w.Width, w.Height, w.Features));
  // descr_regions.txt lists hidden resources only when a buildings file is also written.
  Save(dir.filePath(QStringLiteral("descr_regions.txt")), CrLf(DescrRegions(w, rng, names, spec.BuildingsBytes > 0)));
  if (spec.BuildingsBytes > 0) {
    // The buildings file draws from its own generator, seeded from spec.Seed alone, and leaves the
    // main sequence untouched.
    TRng buildings(spec.Seed + 7);
    Save(dir.filePath(QStringLiteral("export_descr_buildings.txt")), CrLf(Buildings(spec.BuildingsBytes, buildings)));
  }
  const QStringList script =
      spec.ScriptLines > 0 ? CampaignScript(w, rng, names, spec) : DescrStrat(w, rng, names, spec);
  Save(dir.filePath(QStringLiteral("descr_strat.txt")), CrLf(script));
  if (spec.TypeList) {
    QStringList types;
    for (qsizetype i = 0; i < names.size(); ++i) {
      types << QStringLiteral("type\t") + names[i];
      if (names[i] != u"dogs" && names[i] != u"pigs") // hidden, as the game has them
        types << QStringLiteral("trade_value\t") + QString::number(2 + i % 14);
    }
    Save(dir.filePath(QStringLiteral("descr_sm_resources.txt")), CrLf(types));
  }
  counts.ResourceLines = spec.ResourceLines;
  // The actual line count, which can exceed spec.ScriptLines when the fixed parts alone exceed it.
  counts.ScriptLines = int(script.size());
  return counts;
}

void WriteProgramFolder(const QString& folder) {
  QDir().mkpath(folder);
  QString resources, beliefs;
  for (const QString& name : CampaignResourceNames())
    resources += name + u'\t' + name + u'\n';
  for (const QString& name : CampaignReligions())
    for (const char* value : {"", "_pip_pos", "_pip_neg", "_pip", "_religion", "_unrest", "_order"})
      beliefs += name + QString::fromUtf8(value) + u'\n';
  for (const auto& [name, text] : {std::pair{QStringLiteral("resources.txt"), resources},
                                   std::pair{QStringLiteral("descr_beliefs.txt"), beliefs}}) {
    QFile file(QDir(folder).filePath(name));
    // Each file starts with a UTF-8 byte order mark. A failed open or a write error throws.
    if (!file.open(QIODevice::WriteOnly) || file.write("\xEF\xBB\xBF" + text.toUtf8()) < 0)
      throw std::runtime_error("cannot write " + file.fileName().toStdString());
  }
}
