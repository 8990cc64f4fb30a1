// Prints the wave's cross-section and the answer of every query over a grid, as CSV, so
// that the shape can be checked and plotted.
//   wave_probe [ride|catch|<file>] [t] [column scale]
// Every column gets phase t (default 0.4) and the column scale (default 1).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/wave/wave_shapes.h"
#include "engine/wave/wave_surface.h"

using namespace vx::wave;

// Builds one wave from a built-in animation or a file, gives its columns the same phase and scale,
// and animates it once before querying it. The output then runs from the profile of column 16
// through face and world queries to the highest point and the effect points. Lines starting with #
// name the columns of the first three sections; the first field of the other lines tells the kind
// of record.
int main(int argc, char** argv) {
  std::string which = argc > 1 ? argv[1] : "ride";
  float t = argc > 2 ? std::strtof(argv[2], nullptr) : 0.4f;
  float scale = argc > 3 ? std::strtof(argv[3], nullptr) : 1.0f;

  WaveAnimation animation;
  float skirt = 1.0f;
  if (which == "ride") {
    animation = rideAnimation();
  } else if (which == "catch") {
    animation = catchAnimation();
    skirt = 2.0f;
  } else {
    std::ifstream in(which, std::ios::binary);
    // A file that cannot be opened leaves bytes empty, which the parser refuses, so it ends in the
    // same error exit.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ParsedAnimation parsed = parseWaveAnimation(bytes);
    if (!parsed.ok) {
      std::fprintf(stderr, "%s: %s\n", which.c_str(), parsed.error.c_str());
      return 1;
    }
    animation = parsed.animation;
  }

  WaveSurface wave({32, 30.0f, 0, 1, 5.0f, skirt});
  // The animation is still needed below for its row count and lip, so it must not be moved away
  // here.
  wave.setAnimation(animation);
  wave.setValues({24, 0.3f, 0.9f, 0.9f, 0.6f, 0.7f});
  for (int c = 0; c <= 32; ++c) {
    wave.setColumnTime(c, t);
    wave.setColumnScale(c, scale);
  }
  wave.animate();

  std::printf("# profile of column 16 at t=%g: row,s,z,y\n", double(t));
  for (int r = 0; r < animation.rows; ++r) {
    ProfilePoint p = wave.rowAt(16, r);
    // The third field counts rows from the lip: the lip is 0 and the rows before it are negative.
    std::printf("profile,%d,%d,%.3f,%.3f\n", r, r - animation.lip, double(p.z), double(p.y));
  }
  std::printf("# face queries: x,s,wx,wy,wz,pitch,time\n");
  // 9 values of x by 21 of s give 189 lines. Both steps are exact in float, so the end values are
  // included.
  for (float x = -480.0f; x <= 480.0f; x += 120.0f)
    for (float s = -2.0f; s <= 8.0f; s += 0.5f) {
      WorldPoint p = wave.collide(x, s);
      std::printf("face,%g,%g,%.3f,%.3f,%.3f,%.4f,%.4f\n", double(x), double(s), double(p.x),
                  double(p.y), double(p.z), double(wave.pitch(x, s)), double(wave.timeAt(x)));
    }
  std::printf("# world queries: x,z,on,y,pitchpost\n");
  for (float x = -600.0f; x <= 600.0f; x += 200.0f)
    for (float z = -600.0f; z <= 600.0f; z += 10.0f) {
      float y = 0.0f;
      bool on = wave.collidePost(x, z, y);
      // pitchPost takes no position, so it is called straight after collidePost for the same
      // point.
      std::printf("post,%g,%g,%d,%.3f,%.4f\n", double(x), double(z), on ? 1 : 0, double(y),
                  double(wave.pitchPost()));
    }
  WorldPoint top = wave.highestPoint();
  std::printf("highest,%.3f,%.3f,%.3f\n", double(top.x), double(top.y), double(top.z));
  for (const FxRecord& fx : wave.fxPoints())
    std::printf("fx,%d,%.3f,%.3f,%.3f,%.3f\n", fx.column, double(fx.x), double(fx.y),
                double(fx.z), double(fx.strength));
  return 0;
}
