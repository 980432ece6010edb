// Branching strokes. Every stroke reseeds the generator from its own seed and
// only the averaging of its colour into the pixels depends on what is there,
// so large areas work in batches of strokes: the strokes' points are worked
// out on several threads, sorted into bands of rows, and each band then
// averages its points in stroke order. Every pixel sees the same colours in
// the same order as when the strokes are drawn one by one.
#include <vector>

#include "random_source.h"
#include "strokes.h"
#include "strokes_draw.h"
#include "worker_pool.h"

namespace pnv::texture {
namespace {

uint8_t scaled(uint8_t channel, double ratio) { return static_cast<uint8_t>(static_cast<int32_t>(channel * ratio)); }

void average_into(const Area& area, int16_t x, int16_t y, Colour colour) {
  uint8_t* p = area.pixel(static_cast<uint16_t>(y), static_cast<uint16_t>(x));
  p[0] = static_cast<uint8_t>((p[0] + colour.blue + 1) / 2);
  p[1] = static_cast<uint8_t>((p[1] + colour.green + 1) / 2);
  p[2] = static_cast<uint8_t>((p[2] + colour.red + 1) / 2);
}

// How far a point is from every point a walk can still plot, in steps: the
// Chebyshev distance to the area on the 16-bit grid, whose coordinates wrap.
// Past the largest signed coordinate nothing is inside (see inside()).
uint32_t distance_to_area(const Area& area, int16_t x, int16_t y) {
  const auto axis = [](int16_t v, uint16_t size) -> uint32_t {
    const int16_t last = s16(size - 1);
    if (last < 0) return UINT32_MAX;
    const auto u = static_cast<uint16_t>(v);
    if (u <= static_cast<uint16_t>(last)) return 0;
    const uint32_t above = u - static_cast<uint32_t>(last);
    const uint32_t below = 65536u - u;
    return above < below ? above : below;
  };
  const uint32_t dx = axis(x, area.width), dy = axis(y, area.rows);
  return dx > dy ? dx : dy;
}

// A walk only consumes draws once nothing it or its branches could still
// plot lies inside the area: every later point of a walk with `steps` steps
// left, its branches' included, is at most `steps` steps away. Such a walk
// runs on as draws alone, so the walks around it still get theirs.
template <class Draws>
void skip_walk(int16_t steps, int16_t branch_at, double ratio, Draws& draws);

template <class Draws>
void skip_branch(int16_t steps, double ratio, Draws& draws) {
  const int16_t branch_span = s16(steps + 1);
  const uint16_t r = draws.next();
  const int16_t branch_at = branch_span == 0 ? 0 : smod16(s16(r), branch_span);
  draws.next();  // the band's low end
  skip_walk(steps, branch_at, ratio, draws);
}

template <class Draws>
void skip_walk(int16_t steps, int16_t branch_at, double ratio, Draws& draws) {
  while (steps > 0) {
    // The turns up to the next branch point, then the branch.
    const int16_t plain = branch_at >= 0 && branch_at < steps ? s16(steps - branch_at) : steps;
    for (int16_t i = 0; i < plain; ++i) draws.next();
    steps = s16(steps - plain);
    if (steps == branch_at) {
      skip_branch(branch_at, ratio, draws);
      branch_at = static_cast<int16_t>(branch_at * ratio);
    }
  }
}

// The walk, handing each in-area point to plot(x, y, colour). When the walk
// can no longer reach the area it goes on as draws alone; with `may_stop`,
// when nothing after it needs its draws, it stops there. Returns false when
// it stopped.
template <class Draws, class Plot>
bool branch_walk(const Area& area, int16_t steps, int16_t band, uint16_t direction, int16_t x, int16_t y, Colour colour,
                 double ratio, Draws& draws, Plot& plot, bool may_stop) {
  // The step at which the branch sprouts. A count of -1 would make the
  // divisor 0; such a walk has no steps, so its branch point does not matter.
  const int16_t branch_span = s16(steps + 1);
  const uint16_t r = draws.next();
  int16_t branch_at = branch_span == 0 ? 0 : smod16(s16(r), branch_span);
  const int16_t lo = s16(draw_below(draws, 15) - 7);
  const int16_t hi = s16(lo + band);

  Walker w{x, y, direction & 7u};
  int32_t turned = 0;  // at most one per step, so it cannot overflow
  while (steps > 0) {
    --steps;
    int16_t s = draw_turn(draws);
    turned += s;
    const int32_t magnitude = turned < 0 ? -turned : turned;
    if (magnitude < lo || magnitude > hi) {
      s = s16(-s);
      turned += 2 * s;
    }
    w.turn(s);
    w.step();
    if (inside(area, w.x, w.y)) {
      plot(w.x, w.y, colour);
    } else if (steps > 0 && distance_to_area(area, w.x, w.y) > static_cast<uint32_t>(steps)) {
      if (may_stop) return false;
      if (steps == branch_at) {
        skip_branch(branch_at, ratio, draws);
        branch_at = static_cast<int16_t>(branch_at * ratio);
      }
      skip_walk(steps, branch_at, ratio, draws);
      return true;
    }
    if (steps == branch_at) {
      // The branch is shorter than what is left of this walk, so the
      // recursion ends whatever the ratio.
      const Colour weaker{scaled(colour.red, ratio), scaled(colour.green, ratio), scaled(colour.blue, ratio)};
      branch_walk(area, branch_at, band, static_cast<uint16_t>(w.direction), w.x, w.y, weaker, ratio, draws, plot,
                  false);
      branch_at = static_cast<int16_t>(branch_at * ratio);
    }
  }
  return true;
}

struct Strokes {
  const Area& area;
  double ratio;
  int16_t band;
  uint16_t min_steps;
  uint16_t max_steps;
  Colour a;
  Colour b;

  // Stroke number `seed`: its colour, start and length, then its walk.
  // Returns the generator's state after it when the stroke is the `last`:
  // every other stroke's draws end with it, so it stops once it can no
  // longer reach the area.
  template <class Plot>
  RandomState stroke(uint16_t seed, Plot& plot, bool last) const {
    RandomChain draws(RandomState{seed, 0});
    Colour c;
    c.blue = draw_channel(draws, a.blue, b.blue);
    c.green = draw_channel(draws, a.green, b.green);
    c.red = draw_channel(draws, a.red, b.red);
    const int16_t y = draw_below(draws, area.rows);
    const int16_t x = draw_below(draws, area.width);
    const uint16_t direction = draws.next() & 7u;
    const int16_t steps = draw_steps(draws, min_steps, max_steps);
    branch_walk(area, steps, band, direction, x, y, c, ratio, draws, plot, !last);
    return draws.state();
  }

  RandomState draw(uint16_t seed, bool last) const {
    auto plot = [this](int16_t x, int16_t y, Colour c) { average_into(area, x, y, c); };
    return stroke(seed, plot, last);
  }
};

struct Point {
  int16_t x;
  int16_t y;
  Colour colour;
};

constexpr uint32_t kBatch = 4096;
constexpr uint32_t kMaxParts = 32;

// One batch of strokes, seeds first .. first + count - 1 (16-bit), in parts
// over threads; false (and nothing drawn) when the room for the points could
// not be had. `after` gets the state after the batch's last stroke, which is
// the call's `last` stroke or not.
bool draw_batch(const Strokes& strokes, uint16_t first, uint32_t count, uint32_t parts, bool last, RandomState* after) {
  const Area& area = strokes.area;
  std::vector<Point> points[kMaxParts][kMaxParts];  // [part][band]
  bool failed[kMaxParts] = {};
  for_parts(parts, [&](uint32_t part) {
    const uint32_t begin = count * part / parts;
    const uint32_t end = count * (part + 1) / parts;
    auto keep = [&](int16_t x, int16_t y, Colour c) {
      points[part][static_cast<uint32_t>(y) * parts / area.rows].push_back(Point{x, y, c});
    };
    try {
      for (uint32_t i = begin; i < end; ++i) {
        const RandomState state = strokes.stroke(add16(first, static_cast<uint16_t>(i)), keep, last && i + 1 == count);
        if (i + 1 == count) *after = state;
      }
    } catch (...) {
      failed[part] = true;
    }
  });
  for (uint32_t part = 0; part < parts; ++part)
    if (failed[part]) return false;
  for_parts(parts, [&](uint32_t band) {
    for (uint32_t part = 0; part < parts; ++part)
      for (const Point& p : points[part][band]) average_into(area, p.x, p.y, p.colour);
  });
  return true;
}

}  // namespace

void txr_branch_walk(const Area& area, int16_t steps, int16_t band, uint16_t direction, int16_t x, int16_t y,
                     Colour colour, double ratio) {
  RandomStream draws;
  auto plot = [&area](int16_t px, int16_t py, Colour c) { average_into(area, px, py, c); };
  branch_walk(area, steps, band, direction, x, y, colour, ratio, draws, plot, false);
}

void txr_branches(const Area& area, double ratio, int16_t band, uint16_t count, uint16_t min_steps, uint16_t max_steps,
                  Colour a, Colour b) {
  uint16_t base = txr_random();
  if (area.width == 0 || area.rows == 0) return;
  // A reversed range is ordered like the other generators' ranges; taken as
  // given, max = min - 1 would divide by zero.
  order_steps(min_steps, max_steps);
  order_channels(a, b);
  const Strokes strokes{area, ratio, band, min_steps, max_steps, a, b};
  // Without strokes the generator stays where the base draw left it.
  RandomState after = random_state();
  const uint64_t pixels = uint64_t{area.width} * area.rows;
  uint32_t parts = part_count(pixels, kUnitsPerPart);
  if (parts > kMaxParts) parts = kMaxParts;
  if (parts > area.rows) parts = area.rows;
  uint32_t done = 0;
  while (done < count) {
    const uint32_t batch = count - done < kBatch ? count - done : kBatch;
    const auto first = add16(base, static_cast<uint16_t>(done));
    const bool last_batch = done + batch == count;
    if (parts <= 1 || !draw_batch(strokes, first, batch, parts, last_batch, &after)) {
      for (uint32_t i = 0; i < batch; ++i)
        after = strokes.draw(add16(first, static_cast<uint16_t>(i)), last_batch && i + 1 == batch);
    }
    done += batch;
  }
  set_random_state(after);
}

}  // namespace pnv::texture
