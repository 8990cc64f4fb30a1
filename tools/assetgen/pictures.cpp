// Every picture the game loads by name: the full-screen backgrounds (640 by 480 BMP) and
// the textures of the materials it looks up by name (PNG, "<material>.png").
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/assets.h"
#include "tools/assetgen/figure.h"
#include "tools/assetgen/image_files.h"
#include "tools/assetgen/rng.h"

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;
const Color kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kShadow{0, 0, 0, 150};
const Color kFoam{240, 250, 255, 255}, kSea{20, 90, 150, 255}, kDeep{8, 40, 90, 255};

std::string numbered(const std::string& stem, int n) {
  return stem + (n < 10 ? "_0" : "_") + std::to_string(n);
}

// The colours of a beach scene: sky top, horizon, sea, sand.
struct Palette {
  Color skyTop, horizon, sea, sand, sun;
};
Palette paletteFor(int k) {
  static const Palette p[] = {
      {{40, 110, 200, 255}, {170, 215, 245, 255}, {20, 100, 160, 255}, {230, 205, 150, 255}, {255, 240, 180, 255}},
      {{250, 120, 60, 255}, {255, 210, 130, 255}, {40, 80, 140, 255}, {210, 170, 120, 255}, {255, 220, 120, 255}},
      {{20, 30, 80, 255}, {120, 90, 160, 255}, {15, 50, 100, 255}, {160, 140, 120, 255}, {250, 250, 220, 255}},
      {{0, 150, 200, 255}, {160, 235, 240, 255}, {0, 140, 170, 255}, {245, 225, 170, 255}, {255, 255, 210, 255}},
  };
  return p[k % 4];
}

// Sky, sun, sea with rolling swell lines and a strip of beach: the look of every screen.
// Screens with a table leave the sun out: their column headings fill the whole top band.
// A screen with a title of its own sets the sun lower (`lowSun`), under the title's band.
void paintScene(Canvas& c, uint64_t seed, const Palette& p, bool beach, bool sun = true, bool lowSun = false) {
  Rng rng(seed);
  const int w = c.width(), h = c.height();
  const int horizon = static_cast<int>(h * 0.48);
  for (int y = 0; y < horizon; ++y)
    c.rect(0, y, w, 1, mix(p.skyTop, p.horizon, static_cast<double>(y) / horizon));
  // The sun stands high in the right-hand corner: menus write white rows and values across
  // the middle of the sky, and a bright disc behind them makes them unreadable.
  const double sunX = w * rng.range(0.86, 0.92), sunY = horizon * (lowSun ? rng.range(0.62, 0.7) : rng.range(0.15, 0.3));
  if (sun) {
    c.disc(sunX, sunY, h * 0.07, p.sun, 3);
    c.disc(sunX, sunY, h * 0.12, {p.sun.r, p.sun.g, p.sun.b, 40}, 30);
  }
  for (int y = horizon; y < h; ++y)
    c.rect(0, y, w, 1, mix(mix(p.sea, p.horizon, 0.4), p.sea, static_cast<double>(y - horizon) / (h - horizon) * 1.5));
  // Swell lines: thin foam crests, closer and thicker toward the viewer.
  for (int line = 0; line < 9; ++line) {
    const double t = line / 8.0;
    const double y0 = horizon + 6 + t * t * (h - horizon) * 0.75;
    const double amp = 2 + 8 * t, phase = rng.range(0, 2 * kPi);
    std::vector<double> xy;
    for (int x = 0; x <= w; x += 8) xy.insert(xy.end(), {double(x), y0 + amp * std::sin(x * 0.02 + phase)});
    for (int x = w; x >= 0; x -= 8)
      xy.insert(xy.end(), {double(x), y0 + amp * std::sin(x * 0.02 + phase) + 1.5 + 3 * t});
    c.polygon(xy, {kFoam.r, kFoam.g, kFoam.b, static_cast<uint8_t>(90 + 100 * t)});
  }
  if (beach) {
    std::vector<double> sand;
    const int top = static_cast<int>(h * 0.86);
    for (int x = 0; x <= w; x += 10) sand.insert(sand.end(), {double(x), top + 10 * std::sin(x * 0.012 + 1.0)});
    sand.insert(sand.end(), {double(w), double(h), 0.0, double(h)});
    c.polygon(sand, p.sand);
  }
  c.noise(seed ^ 0x5A5A, 0.06, 6);
}

void shadowText(Canvas& c, const Typeface& f, const std::string& s, double x, double y, double px,
                Color col, int align) {
  c.text(f, s, x + px * 0.05, y + px * 0.05, px, kShadow, align);
  c.text(f, s, x, y, px, col, align);
}

// A dark band across the screen from y0 to y1, its edges fading over 4 rows: white words on
// it stand out at least 3:1 from the brightest sky or sand of any palette.
void darkBand(Canvas& c, int y0, int y1) {
  for (int y = y0; y < y1; ++y) {
    const int edge = std::min({y - y0, y1 - 1 - y, 4});
    c.rect(0, y, c.width(), 1, {0, 10, 30, static_cast<uint8_t>(130 * (edge + 1) / 5)});
  }
}

Asset background(const std::string& name, int palette, bool beach, std::string title,
                 std::string subtitle) {
  return {name, [=](const Sources& s) {
            Canvas c(640, 480);
            paintScene(c, hashName(name), paletteFor(palette), beach, true, !title.empty());
            // The title stands whole between x 60 and 580, clear of the sun (or moon).
            const double size = title.empty() ? 56 : std::min(56.0, 520 / std::max(1.0, s.bold.measure(title, 1)));
            if (!title.empty()) {
              darkBand(c, static_cast<int>(90 - size * 0.95), static_cast<int>(90 + size * 0.4));
              shadowText(c, s.bold, title, 320, 90, size, kWhite, 1);
            }
            if (!subtitle.empty()) {
              darkBand(c, 410, 456);
              shadowText(c, s.bold, subtitle, 320, 440, 26, kWhite, 1);
            }
            return encodeBmp(c);
          }};
}

// A screen that the game writes its own table or text over: a scene under a dark panel,
// with the screen's title in the top band.
Asset panelBackground(const std::string& name, int palette, std::string title) {
  return {name, [=](const Sources& s) {
            Canvas c(640, 480);
            paintScene(c, hashName(name), paletteFor(palette), true, false);
            // The lists write headings above the panel and hints under it, on the sky and the
            // sand: the scene is dimmed so that they read (at least 3:1) on any palette.
            c.rect(0, 0, c.width(), c.height(), {0, 10, 30, 150});
            // Wide enough for the trick list, whose columns run from x 30 to 620.
            c.rect(16, 70, 608, 370, {0, 20, 50, 140});
            c.frame(16, 70, 608, 370, 3, {255, 255, 255, 160});
            if (!title.empty()) shadowText(c, s.bold, title, 320, 52, 36, kWhite, 1);
            return encodeBmp(c);
          }};
}

Asset texture(const std::string& material, int w, int h,
              std::function<void(Canvas&, const Sources&)> paint, Color fill = kWhite) {
  return {material + ".png", [=](const Sources& s) {
            Canvas c(w, h, fill);
            paint(c, s);
            return encodePng(c);
          }};
}

// Hue-ish colours, spread so neighbouring numbers differ.
Color colourFor(int k) {
  static const Color c[] = {{220, 40, 40, 255},  {250, 150, 20, 255}, {240, 220, 30, 255},
                            {60, 190, 60, 255},  {30, 170, 200, 255}, {40, 80, 220, 255},
                            {150, 60, 210, 255}, {230, 60, 160, 255}, {120, 80, 40, 255},
                            {30, 30, 30, 255},   {200, 200, 210, 255}};
  return c[k % 11];
}

bool insideOutline(const std::vector<Point2>& o, double x, double z) {
  bool in = false;
  for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++)
    if ((o[i].b > z) != (o[j].b > z) && x < o[j].a + (o[i].a - o[j].a) * (z - o[j].b) / (o[i].b - o[j].b)) in = !in;
  return in;
}

double distanceToOutline(const std::vector<Point2>& o, double x, double z) {
  double best = 1e9;
  for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
    const double dx = o[i].a - o[j].a, dz = o[i].b - o[j].b;
    const double t = std::clamp(((x - o[j].a) * dx + (z - o[j].b) * dz) / std::max(1e-9, dx * dx + dz * dz), 0.0, 1.0);
    best = std::min(best, std::hypot(x - o[j].a - t * dx, z - o[j].b - t * dz));
  }
  return best;
}

// A deck picture spans its board model's outline box once (u across x, v from the nose):
// outside the deck's own outline (and the model's) it turns transparent, so that a masked
// material cuts the board to that outline, and a rim runs along the edge inside it.
void cutToOutline(Canvas& c, const std::vector<Point2>& deck, Color rim) {
  std::vector<Point2> model = boardOutline(0);
  double x0 = model[0].a, x1 = x0, z0 = model[0].b, z1 = z0;
  for (const Point2& q : model) x0 = std::min<double>(x0, q.a), x1 = std::max<double>(x1, q.a), z0 = std::min<double>(z0, q.b), z1 = std::max<double>(z1, q.b);
  // Where a deck reaches the model's own edge the model's edge cuts it, not the picture: the
  // picture stays whole a little past it.
  for (Point2& q : model) q = {q.a * 1.05f, q.b * 1.05f};
  const double w = c.width(), h = c.height();
  for (int py = 0; py < c.height(); ++py)
    for (int px = 0; px < c.width(); ++px) {
      int inside = 0;
      double nearest = 1e9;
      for (int k = 0; k < 4; ++k) {  // four samples a texel for a smooth edge
        const double x = x0 + (px + 0.25 + 0.5 * (k % 2)) / w * (x1 - x0);
        const double z = z1 - (py + 0.25 + 0.5 * (k / 2)) / h * (z1 - z0);
        if (insideOutline(deck, x, z) && insideOutline(model, x, z)) {
          ++inside;
          nearest = std::min(nearest, distanceToOutline(deck, x, z));
        }
      }
      Color p = inside > 0 && nearest < 1.6 ? rim : c.at(px, py);
      p.a = static_cast<uint8_t>(255 * inside / 4);
      c.set(px, py, p);
    }
}

// A bodyboard's deck in the board's colour with a motif of its own: stripes, chevrons, dots,
// a diamond or a wave line, in a second colour, and a slick band down the middle.
void paintBoard(Canvas& c, int n) {
  const Color base = colourFor(n - 1), second = colourFor(n + 4);
  const double w = c.width(), h = c.height();
  c.verticalGradient(mix(base, kWhite, 0.25), mix(base, kBlack, 0.25));
  const Color ink{second.r, second.g, second.b, 200};
  switch (n % 5) {
    case 0: c.stripes(kPi / 4 + n * 0.3, 10 + n * 2, {second.r, second.g, second.b, 110}); break;
    case 1:
      for (int k = 0; k < 5; ++k) {
        const double y = h * (0.15 + 0.17 * k);
        c.polygon({0, y + 24, w / 2, y, w, y + 24, w, y + 40, w / 2, y + 16, 0, y + 40}, ink);
      }
      break;
    case 2:
      for (int k = 0; k < 24; ++k) c.disc(w * (0.2 + 0.3 * (k % 3)), h * (0.06 + 0.04 * k), 7, ink, 1);
      break;
    case 3: c.polygon({w / 2, h * 0.1, w * 0.9, h / 2, w / 2, h * 0.9, w * 0.1, h / 2}, ink); break;
    case 4: {
      std::vector<double> band;
      for (int y = 0; y <= static_cast<int>(h); y += 8) band.insert(band.end(), {w / 2 + 30 * std::sin(y * 0.05) - 14, double(y)});
      for (int y = static_cast<int>(h); y >= 0; y -= 8) band.insert(band.end(), {w / 2 + 30 * std::sin(y * 0.05) + 14, double(y)});
      c.polygon(band, ink);
      break;
    }
  }
  c.rect(static_cast<int>(w / 2 - 6), 0, 12, static_cast<int>(h), mix(second, kWhite, 0.5));
  const Color rim = mix(base, kBlack, 0.5);
  c.frame(0, 0, c.width(), c.height(), 4, rim);
  if (n > 10) return;  // the swimmers' board keeps the model's outline
  cutToOutline(c, deckOutline(n), rim);
}

// Water: nearly white, so that the wave's own colours (deep low on the face, green toward the
// lip, white water at the foot) come through with a touch of the beach's tint, with streaks that run along the wave: thin
// foam lines and darker ripples, each waxing and waning along its length. The picture tiles
// both ways (the surf scrolls along the wave and across the face): every wobble and every
// fade has a whole number of periods across the picture, and the streaks wrap top to bottom.
// Each beach has its own tint, from green-blue in the north to deep blue at the big waves;
// the back of the wave is a little darker, with fainter streaks.
void paintSurf(Canvas& c, uint64_t seed, bool back, int beach) {
  const Color tint = mix(Color{20, 130, 140, 255}, kSea, (beach - 1) / 7.0);
  const Color base = mix(tint, kFoam, back ? 0.6 : 0.78);
  const int w = c.width(), h = c.height();
  struct Streak {
    double y, width, alpha, wobble, wobblePhase, fadePhase;
    int wobbles, fades;
    bool light;
  };
  Rng rng(seed);
  std::vector<Streak> streaks;
  for (int k = 0; k < 46; ++k) {
    Streak st;
    st.light = k % 3 != 2;
    st.y = rng.range(0, h);
    st.width = st.light ? rng.range(0.8, 2.2) : rng.range(1.5, 3.5);
    st.alpha = (st.light ? rng.range(0.35, 0.75) : rng.range(0.15, 0.3)) * (back ? 0.5 : 1.0);
    st.wobble = rng.range(1, 4);
    st.wobbles = 1 + static_cast<int>(rng.range(0, 3));
    st.wobblePhase = rng.range(0, 2 * kPi);
    st.fades = 1 + static_cast<int>(rng.range(0, 4));
    st.fadePhase = rng.range(0, 2 * kPi);
    streaks.push_back(st);
  }
  const Color dark = mix(base, kDeep, 0.55);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color p = base;
      const double u = 2 * kPi * (x + 0.5) / w;
      for (const Streak& st : streaks) {
        const double centre = st.y + st.wobble * std::sin(st.wobbles * u + st.wobblePhase);
        double d = std::fmod(std::fabs(y + 0.5 - centre), h);
        d = std::min(d, h - d);
        if (d > 3 * st.width) continue;
        const double fade = std::pow(0.5 + 0.5 * std::sin(st.fades * u + st.fadePhase), 2);
        const double a = st.alpha * fade * std::exp(-d * d / (st.width * st.width));
        p = mix(p, st.light ? kFoam : dark, a);
      }
      c.set(x, y, p);
    }
  c.noise(seed, 0.06, 8);
}

// A sheet of cells, each painted by cell(canvas, x, y, size, index).
void paintSheet(Canvas& c, int cells, int size, const std::function<void(Canvas&, double, double, double, int)>& cell) {
  for (int i = 0; i < cells * cells; ++i) cell(c, (i % cells) * size, (i / cells) * size, size, i);
}

// Water thrown into the air: white puffs whose alpha falls smoothly to 0 at their rim, kept
// inside a round window of radius `window` about (wx, wy), whose outer third fades to 0 as
// well. Seen large and filtered, such a sprite has no edge and no texel squares.
struct Puff {
  double x, y, r, alpha;
};
void paintPuffs(Canvas& c, const std::vector<Puff>& puffs, double wx, double wy, double window) {
  const auto smooth = [](double u) {
    const double v = std::clamp(1 - u * u, 0.0, 1.0);
    return v * v;
  };
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // Full inside the window, falling to 0 over its outer third.
      const double rim = std::clamp((window - std::hypot(px - wx, py - wy)) / (window * 0.35), 0.0, 1.0);
      const double fall = rim * rim * (3 - 2 * rim);
      if (fall <= 0) continue;
      double clear = 1;  // what the puffs leave of the background
      for (const Puff& p : puffs) clear *= 1 - p.alpha * smooth(std::hypot(px - p.x, py - p.y) / p.r);
      const double a = (1 - clear) * fall;
      if (a > 0) c.blend(x, y, {255, 255, 255, 255}, a);
    }
}

// The rider each portrait shows, by portrait number (the shack's character table names the
// portrait of each character; tamsk and pelko ride the same skin).
const char* portraitRider(int n) {
  static const char* const who[] = {"wex_lo", "dunmo", "lumora", "dunmo", "ulbo", "zabo",
                                    "krell", "tobek", "quorn", "nimu", "tavrin"};
  return who[(n - 1) % 11];
}

Color colourOf(Rgba c) {
  auto v = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255 + 0.5f); };
  return {v(c.r), v(c.g), v(c.b), 255};
}

// A rider's head: face, hair in the rider's style and colours, and the wetsuit's collar with
// its trim; the black around it is keyed out.
void paintPortrait(Canvas& c, int n) {
  const Look look = riderLook(portraitRider(n));
  const Color skin = colourOf(look.skin), hair = colourOf(look.hair), suit = colourOf(look.suit), trim = colourOf(look.trim);
  const double w = c.width(), h = c.height();
  const double face = w * 0.22 * (0.9 + 0.1 * look.build);
  c.disc(w / 2, h * 1.05, w * 0.36 * look.build, suit, 2);
  c.rect(static_cast<int>(w * 0.2), static_cast<int>(h * 0.86), static_cast<int>(w * 0.6), 4, trim);
  c.rect(static_cast<int>(w * 0.42), static_cast<int>(h * 0.55), static_cast<int>(w * 0.16), static_cast<int>(h * 0.2), skin);
  switch (look.hairStyle) {
    case HairStyle::Long:
      c.rect(static_cast<int>(w / 2 - face * 1.2), static_cast<int>(h * 0.4), static_cast<int>(face * 2.4), static_cast<int>(h * 0.42), hair);
      c.disc(w / 2, h * 0.42, face * 1.2, hair, 2);
      break;
    case HairStyle::Ponytail:
      c.disc(w / 2 + face * 1.15, h * 0.5, face * 0.35, hair, 2);
      c.disc(w / 2, h * 0.42, face * 1.15, hair, 2);
      break;
    case HairStyle::Crest:
      c.polygon({w / 2 - face * 0.25, h * 0.4, w / 2, h * 0.08, w / 2 + face * 0.25, h * 0.4}, hair);
      break;
    case HairStyle::Curls:
      for (int k = 0; k < 9; ++k) {
        const double a = kPi * (0.95 + k / 8.0 * 1.1);
        c.disc(w / 2 + face * 1.05 * std::cos(a), h * 0.44 + face * 1.05 * std::sin(a), face * 0.32, hair, 1);
      }
      break;
    case HairStyle::Spikes:
      for (int k = -2; k <= 2; ++k)
        c.polygon({w / 2 + face * (0.4 * k - 0.2), h * 0.3, w / 2 + face * 0.4 * k, h * 0.14 + std::abs(k) * h * 0.04,
                   w / 2 + face * (0.4 * k + 0.2), h * 0.3}, hair);
      c.disc(w / 2, h * 0.42, face * 1.15, hair, 2);
      break;
    case HairStyle::Bun:
      c.disc(w / 2, h * 0.18, face * 0.4, hair, 2);
      c.disc(w / 2, h * 0.42, face * 1.15, hair, 2);
      break;
    case HairStyle::Shaved:
      c.disc(w / 2, h * 0.44, face * 1.06, mix(hair, skin, 0.5), 2);
      break;
    case HairStyle::Short:
      c.disc(w / 2, h * 0.42, face * 1.18, hair, 2);
      break;
  }
  c.disc(w / 2, h * 0.47, face, skin, 2);
  c.disc(w / 2 - face * 0.36, h * 0.45, w * 0.025, kBlack, 1);
  c.disc(w / 2 + face * 0.36, h * 0.45, w * 0.025, kBlack, 1);
  c.rect(static_cast<int>(w * 0.45), static_cast<int>(h * 0.57), static_cast<int>(w * 0.1), 3, {150, 60, 60, 255});
}

}  // namespace

void addPictures(std::vector<Asset>& out) {
  // --- backgrounds ---------------------------------------------------------------------
  out.push_back(background("Loading.bmp", 0, true, "VORLIX", "Loading..."));
  for (int n = 1; n <= 8; ++n)
    out.push_back(background(numbered("LOAD", n) + ".BMP", n, true, "Stage " + std::to_string(n),
                             "Loading..."));
  out.push_back(background("entry_01.bmp", 0, true, "VORLIX", "Bodyboarding"));
  out.push_back(background("entry_02.bmp", 1, true, "Ride the wave", "Press a key"));
  out.push_back(background("exit_01.bmp", 1, true, "Thanks for riding", ""));
  out.push_back(background("exit_02.bmp", 2, false, "See you in the surf", ""));
  out.push_back(background("bkg1.bmp", 2, false, "", ""));
  out.push_back(panelBackground("trickbkg.bmp", 3, "Tricks"));
  // The list library writes the titles of these two screens itself (from the language file),
  // and the front end those of the heat table and the tour standings.
  out.push_back(panelBackground("highscore.bmp", 0, ""));
  out.push_back(panelBackground("replay.bmp", 2, ""));
  out.push_back(panelBackground("podium.bmp", 1, "Judges"));
  out.push_back(panelBackground("Heat.bmp", 3, ""));
  out.push_back(panelBackground("tournament.bmp", 0, ""));
  out.push_back(background("arcwelldone.bmp", 3, true, "Well Done!", ""));

  // --- game materials ------------------------------------------------------------------
  out.push_back(texture("logo1", 512, 128, [](Canvas& c, const Sources& s) {
    c.verticalGradient({0, 0, 0, 0}, {0, 0, 0, 0});
    std::vector<double> wave;
    for (int x = 0; x <= 512; x += 8) wave.insert(wave.end(), {double(x), 96 + 10 * std::sin(x * 0.03)});
    wave.insert(wave.end(), {512.0, 128.0, 0.0, 128.0});
    c.polygon(wave, {30, 140, 220, 230});
    c.text(s.bold, "VORLIX", 259, 93, 96, {0, 0, 0, 160}, 1);
    c.text(s.bold, "VORLIX", 256, 90, 96, {255, 200, 40, 255}, 1);
  }, {0, 0, 0, 0}));
  // The pause's two curtains of this material meet with a sliver of overlap (under a pixel):
  // the rows at their meeting edges are lighter, so the overlap darkens as much as one
  // curtain does elsewhere (160/255) and no seam shows. The filtered edge pixel takes about a
  // sixth of the next row in, so each edge row is 88: 1 - (1 - 0.39)^2 = 0.63, with 0.39 the
  // filtered edge. A seam of a few percent reads against a bright sea behind the pause.
  out.push_back(texture("darken", 4, 512, [](Canvas& c, const Sources&) {
    for (int x = 0; x < 4; ++x) c.set(x, 0, {0, 0, 0, 88}), c.set(x, 511, {0, 0, 0, 88});
  }, {0, 0, 0, 160}));
  for (int p = 1; p <= 2; ++p)
    out.push_back(texture(std::to_string(p) + "P", 64, 64, [p](Canvas& c, const Sources& s) {
      c.disc(32, 32, 28, p == 1 ? Color{220, 40, 40, 230} : Color{40, 80, 220, 230}, 2);
      c.ring(32, 32, 28, 3, kWhite);
      c.text(s.bold, std::to_string(p) + "P", 32, 42, 28, kWhite, 1);
    }, {0, 0, 0, 0}));
  out.push_back(texture("froth", 64, 64, [](Canvas& c, const Sources&) {
    Rng rng("froth");
    std::vector<Puff> puffs;
    for (int k = 0; k < 30; ++k)
      puffs.push_back({32 + rng.signedUnit() * 16, 32 + rng.signedUnit() * 16, rng.range(6, 12), 0.7});
    paintPuffs(c, puffs, 32, 32, 31);
  }, {255, 255, 255, 0}));
  for (int n = 1; n <= 11; ++n)
    out.push_back(texture(numbered("board", n), 128, 256, [n](Canvas& c, const Sources&) { paintBoard(c, n); }));
  // The judges' score panels: a dark tile showing 0; the game sets each panel's frame to
  // the material of the digit it shows (num_00 .. num_09).
  for (const char* m : {"NUM_A", "NUM_B", "NUM_C"})
    out.push_back(texture(m, 64, 64, [](Canvas& c, const Sources& s) {
      c.rect(0, 0, 64, 64, {20, 30, 60, 255});
      c.text(s.bold, "0", 32, 54, 56, kWhite, 1);
    }));
  for (int d = 0; d <= 9; ++d)
    out.push_back(texture("num_0" + std::to_string(d), 64, 64, [d](Canvas& c, const Sources& s) {
      c.text(s.bold, std::to_string(d), 32, 54, 58, kWhite, 1);
    }, {20, 30, 60, 255}));
  for (const char* q : {"00", "25", "50", "75"})
    out.push_back(texture(std::string("num_d") + q, 64, 64, [q](Canvas& c, const Sources& s) {
      c.text(s.bold, std::string(".") + q, 32, 50, 40, kWhite, 1);
    }, {20, 30, 60, 255}));
  struct Metal {
    const char* name;
    Color light, dark;
  };
  for (const Metal& m : {Metal{"trophy_02", {255, 235, 140, 255}, {170, 120, 20, 255}},
                         Metal{"trophy_02_bronze", {240, 170, 110, 255}, {120, 60, 20, 255}},
                         Metal{"trophy_02_silver", {245, 245, 250, 255}, {120, 125, 135, 255}},
                         Metal{"trophy_02_gold", {255, 240, 120, 255}, {190, 130, 0, 255}}})
    out.push_back(texture(m.name, 128, 128, [m](Canvas& c, const Sources&) {
      c.radialGradient(44, 40, 110, m.light, m.dark);
      c.stripes(kPi / 3, 18, {255, 255, 255, 25});
    }));
  // The surf of each beach (1..8): the front of the wave and its back.
  for (int b = 1; b <= 8; ++b)
    for (const char* side : {"surf_", "surfback_"}) {
      const std::string name = side + std::to_string(b);
      out.push_back(texture(name, 256, 256, [name, b, side](Canvas& c, const Sources&) {
        paintSurf(c, hashName(name), side[4] == 'b', b);
      }));
    }

  // --- select shack, status display and catch wave -------------------------------------
  out.push_back(texture("stats_01", 256, 256, [](Canvas& c, const Sources&) {
    c.verticalGradient({200, 220, 240, 255}, {120, 150, 190, 255});
    c.frame(0, 0, 256, 256, 6, {60, 80, 110, 255});
  }));
  const char* difficulties[] = {"KOOK", "AMATEUR", "PRO"};
  for (int d = 0; d < 3; ++d)
    out.push_back(texture(numbered("diff", d + 1), 256, 128, [d, difficulties](Canvas& c, const Sources& s) {
      c.verticalGradient(mix(colourFor(d * 3 + 3), kWhite, 0.3), colourFor(d * 3 + 3));
      c.frame(0, 0, 256, 128, 6, kWhite);
      c.text(s.bold, difficulties[d], 128, 78, d == 1 ? 40 : 52, kWhite, 1);
    }));
  for (int b = 1; b <= 8; ++b)
    out.push_back(texture(numbered("bcam", b), 128, 128, [b](Canvas& c, const Sources&) {
      Rng rng(hashName("bcam") + b);
      c.verticalGradient({40, 130, 190, 255}, {20, 90, 160, 255});
      std::vector<double> island;
      for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 6, r = 30 + 16 * rng.unit();
        island.insert(island.end(), {64 + r * std::cos(a), 60 + 0.7 * r * std::sin(a)});
      }
      c.polygon(island, {230, 210, 150, 255});
      c.disc(64 + rng.range(-15, 15), 60 + rng.range(-8, 8), 6, {220, 30, 30, 255}, 1);
    }));
  for (int n = 1; n <= 11; ++n)
    out.push_back(texture(numbered("hcam", n), 128, 128, [n](Canvas& c, const Sources&) { paintPortrait(c, n); }, kBlack));
  for (int m = 2; m <= 4; ++m)
    out.push_back(texture("meter_" + std::to_string(m), 256, 32, [m](Canvas& c, const Sources&) {
      for (int x = 0; x < 256; ++x)
        c.rect(x, 4, 1, 24, mix(Color{40, 200, 60, 255}, colourFor(m - 2 == 0 ? 0 : m == 3 ? 1 : 5), x / 255.0));
      c.frame(0, 0, 256, 32, 3, kWhite);
    }));
  out.push_back(texture("wave_meter", 256, 32, [](Canvas& c, const Sources&) {
    for (int x = 0; x < 256; ++x) c.rect(x, 4, 1, 24, mix(kSea, kFoam, x / 255.0));
    c.frame(0, 0, 256, 32, 3, kWhite);
  }));
  for (const char* m : {"breakers", "breakers2"})
    out.push_back(texture(m, 256, 64, [m](Canvas& c, const Sources&) {
      // A band of white water, thick in the middle and thinning out toward both ends.
      Rng rng(m);
      std::vector<Puff> puffs;
      for (int k = 0; k < 40; ++k) {
        const double x = rng.range(24, 232);
        puffs.push_back({x, 36 + rng.signedUnit() * 8, rng.range(8, 16), 0.5});
      }
      Canvas band(256, 64, {255, 255, 255, 0});
      paintPuffs(band, puffs, 128, 36, 1e9);
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x) {
          Color p = band.at(x, y);
          // 0 on the two outermost rows and columns, full 24 and 10 pixels further in.
          const double ex = (std::min(x, 255 - x) - 1.5) / 24, ey = (std::min(y, 63 - y) - 1.5) / 10;
          p.a = static_cast<uint8_t>(p.a * std::clamp(std::min(ex, ey), 0.0, 1.0));
          c.set(x, y, p);
        }
    }, {255, 255, 255, 0}));
  // Splash: sixteen 64-pixel frames on a 256 sheet, a burst of water that rises, spreads
  // and thins out; every frame stays inside a round window of its cell.
  out.push_back(texture("splash_01", 256, 256, [](Canvas& c, const Sources&) {
    paintSheet(c, 4, 64, [](Canvas& cc, double x, double y, double size, int i) {
      Rng rng(hashName("splash_01") + i);
      const double t = i / 15.0;
      const double height = size * (0.15 + 0.35 * std::sin(t * kPi));
      // Drops thrown up and out, over a thin mist: the water behind shows through.
      std::vector<Puff> puffs;
      for (int k = 0; k < 4; ++k)
        puffs.push_back({x + size / 2 + rng.signedUnit() * size * 0.12, y + size * 0.62 - rng.unit() * height,
                         size * rng.range(0.16, 0.24), 0.06 * (1 - 0.5 * t)});
      for (int k = 0; k < 30; ++k) {
        const double spread = rng.signedUnit() * size * (0.1 + 0.25 * t);
        const double up = rng.unit() * height;
        puffs.push_back({x + size / 2 + spread, y + size * 0.62 - up, size * rng.range(0.03, 0.07),
                         0.4 * (1 - 0.6 * t)});
      }
      Canvas cell(static_cast<int>(size), static_cast<int>(size), {255, 255, 255, 0});
      for (Puff& p : puffs) p.x -= x, p.y -= y;
      paintPuffs(cell, puffs, size / 2, size / 2, size / 2 - 1);
      for (int py = 0; py < cell.height(); ++py)
        for (int px = 0; px < cell.width(); ++px) cc.set(static_cast<int>(x) + px, static_cast<int>(y) + py, cell.at(px, py));
    });
  }, {255, 255, 255, 0}));
  out.push_back(texture("wave_arrow", 64, 64, [](Canvas& c, const Sources&) {
    c.polygon({8, 24, 40, 24, 40, 8, 60, 32, 40, 56, 40, 40, 8, 40}, {255, 220, 30, 255});
  }, {0, 0, 0, 0}));
  out.push_back(texture("wave_shadow", 128, 128, [](Canvas& c, const Sources&) {
    c.radialGradient(64, 64, 64, {90, 110, 130, 255}, {255, 255, 255, 255});
  }));
  for (const char* who : {"gen_guy", "gen_girl"})
    for (int n = 1; n <= 3; ++n)
      out.push_back(texture(numbered(who, n), 128, 128, [who, n](Canvas& c, const Sources&) {
        const Color suit = colourFor(n * 3 + (who[5] == 'i' ? 1 : 0));  // gen_guy, gen_girl
        c.verticalGradient(suit, mix(suit, kBlack, 0.4));
        c.stripes(who[5] == 'i' ? kPi / 4 : kPi / 2, 16, mix(suit, kWhite, 0.35));
      }));

  // --- world effects -------------------------------------------------------------------
  // Spray drops and crest particles: a soft round cloud of a few droplets.
  for (int n = 1; n <= 4; ++n)
    out.push_back(texture(numbered("spray", n), 32, 32, [n](Canvas& c, const Sources&) {
      Rng rng(hashName("spray") + n);
      std::vector<Puff> puffs{{16, 16, 11, 0.45}};
      for (int k = 0; k < 2 + n; ++k)
        puffs.push_back({16 + rng.signedUnit() * 6, 16 + rng.signedUnit() * 6, rng.range(4, 7), 0.5});
      paintPuffs(c, puffs, 16, 16, 15);
    }, {255, 255, 255, 0}));
  out.push_back(texture("bubble_01", 32, 32, [](Canvas& c, const Sources&) {
    c.disc(16, 16, 13, {200, 230, 255, 60}, 1);
    c.ring(16, 16, 13, 2, {255, 255, 255, 220});
    c.disc(11, 11, 3, {255, 255, 255, 230}, 1);
  }, {255, 255, 255, 0}));
  out.push_back(texture("light_01", 64, 64, [](Canvas& c, const Sources&) {
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const double d = std::hypot(x + 0.5 - 32, y + 0.5 - 32) / 32;
        c.set(x, y, {255, 230, 120, static_cast<uint8_t>(255 * std::max(0.0, 1 - d) * std::max(0.0, 1 - d))});
      }
  }, {0, 0, 0, 0}));
}

}  // namespace assetgen
