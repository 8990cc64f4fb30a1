// The control recorder in the harness host: Shift+F1 and Shift+F2 write "playback.1" in
// whole frames, message 6 plays it back in a loop that rebuilds the wave table.
#include <cstring>
#include <functional>

#include "tests/earlier/fixture.h"

namespace harness {
namespace {

using earlier::BASIC_PLAYER;

std::string floatBytes(float f) {
  char b[4];
  std::memcpy(b, &f, 4);
  return std::string(b, 4);
}
float floatAt(const std::string& s, size_t at) {
  float f;
  std::memcpy(&f, s.data() + at, 4);
  return f;
}

class Recorder : public EarlierTest {
 protected:
  // A suspended rider (only the control reader runs), so the recorded values stay put.
  void* make(const Build& b) {
    plugin = &load(b);
    void* o = plugin->start();
    plugin->send(o, 4, 1);
    plugin->send(o, 4, 3);
    return o;
  }
  // Shift+F1 for one pass, `frames` passes with the given pads, Shift+F2 for one pass.
  // Shift+F1 resets the run, so `afterStart` sets what the frames should hold.
  void recordFrames(void* o, const std::vector<Pad>& pads,
                    const std::function<void()>& afterStart = [] {}) {
    state.shift = state.f1 = true;
    plugin->logic(o);
    state.f1 = false;
    afterStart();
    for (const Pad& p : pads) {
      state.pad = p;
      plugin->logic(o);
    }
    state.pad = Pad{};
    state.f2 = true;
    plugin->logic(o);
    state.shift = state.f2 = false;
  }
  // The sub-codes of the GMSG_RESET messages seen since the last clear.
  std::vector<int> resets() const {
    std::vector<int> out;
    for (const Message& m : state.messages)
      if (m.target == -255 && m.a == 2) out.push_back(m.b);
    return out;
  }
  Plugin* plugin = nullptr;
};

TEST_F(Recorder, RecordingWritesWholeFramesOfItsBuildsSize) {
  struct Case {
    const Build* build;
    size_t frameBytes;
  } cases[] = {{&kLumoravask, 25}, {&kTavrinholm, 25}, {&kRidernova, 25}, {&kDude, 29}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build->name);
    state = State{};
    state.dir = dir.path();
    for (int i = 0; i < 32; ++i) state.waveTable[i] = 100.0f + i;
    void* o = make(*c.build);
    BASIC_PLAYER& r = rider(o);
    Pad all{1, 1, 1, 1, 1, 1}, leftFire0{1, 0, 0, 0, 1, 0}, odd{2, 3, 0, 0, 0, 0};
    recordFrames(o, {all, leftFire0, odd},
                 [&] { r.Yaw = 0.5f, r.FaceZ = 2.5f, r.DrawY = -3.5f, r.WavePos = 777; });
    const std::string file = dir.read("playback.1");
    // The pass of Shift+F2 still records its frame before the file closes.
    ASSERT_EQ(file.size(), 4 * c.frameBytes);
    // Each flag counts by its lowest bit: left 2 is off, right 3 is on.
    const uint8_t expectedBits[4] = {0x3F, 0x21, 0x02, 0x00};
    for (size_t f = 0; f < 4; ++f) {
      const size_t at = f * c.frameBytes;
      EXPECT_EQ(static_cast<uint8_t>(file[at]), expectedBits[f]) << f;
      EXPECT_EQ(static_cast<uint8_t>(file[at]) & 0xC0, 0);
      EXPECT_EQ(floatAt(file, at + 1), 0.5f);
      EXPECT_EQ(floatAt(file, at + 5), 2.5f);
      size_t next = at + 9;
      if (c.frameBytes == 29) {
        EXPECT_EQ(floatAt(file, next), 777.0f);
        next += 4;
      }
      EXPECT_EQ(floatAt(file, next), -3.5f);
      EXPECT_EQ(floatAt(file, next + 4), 100.0f);
      EXPECT_EQ(floatAt(file, next + 8), 115.0f);
      EXPECT_EQ(floatAt(file, next + 12), 131.0f);
    }
  }
}

TEST_F(Recorder, ShiftF1ResetsTheRunAndTheGame) {
  void* o = make(kLumoravask);
  state.messages.clear();
  state.shift = state.f1 = true;
  plugin->logic(o);
  EXPECT_EQ(rider(o).Recording, 1);
  EXPECT_EQ(resets(), (std::vector<int>{1, 1}));  // once directly, once through its own reset
}

// Two frames written by the test; playback reproduces them and then starts over.
TEST_F(Recorder, PlaybackReproducesFramesRebuildsTheWaveAndLoops) {
  struct Frame {
    uint8_t bits;
    float yaw, faceZ, drawY, w0, w15, w31;
  } frames[] = {{0x21, 0.25f, 1.5f, -2.0f, 0.0f, 16.0f, 48.0f},
                {0x0C, -0.5f, 3.0f, -4.0f, 32.0f, 0.0f, 16.0f}};
  std::string bytes;
  for (const Frame& f : frames) {
    bytes += static_cast<char>(f.bits);
    for (float v : {f.yaw, f.faceZ, f.drawY, f.w0, f.w15, f.w31}) bytes += floatBytes(v);
  }
  dir.write("playback.1", bytes);
  void* o = make(kLumoravask);
  BASIC_PLAYER& r = rider(o);
  plugin->send(o, 6, 2);
  plugin->logic(o);  // the request opens the file
  EXPECT_EQ(r.Playback, 1);
  for (int loop = 0; loop < 2; ++loop) {
    for (const Frame& f : frames) {
      plugin->logic(o);
      SCOPED_TRACE(loop);
      EXPECT_EQ(r.CtlLeft, f.bits & 1);
      EXPECT_EQ(r.CtlRight, f.bits >> 1 & 1);
      EXPECT_EQ(r.CtlUp, f.bits >> 2 & 1);
      EXPECT_EQ(r.CtlDown, f.bits >> 3 & 1);
      EXPECT_EQ(r.CtlFire1, f.bits >> 4 & 1);
      EXPECT_EQ(r.CtlFire0, f.bits >> 5 & 1);
      EXPECT_EQ(r.Yaw, f.yaw);
      EXPECT_EQ(r.YawTarget, f.yaw);
      EXPECT_EQ(r.FaceZ, f.faceZ);
      EXPECT_EQ(r.DrawY, f.drawY);
      const float* t = state.waveTable;
      EXPECT_EQ(t[0], f.w0);
      EXPECT_EQ(t[15], f.w15);
      EXPECT_EQ(t[31], f.w31);
      for (int i = 1; i <= 14; ++i) EXPECT_FLOAT_EQ(t[i], f.w0 + i * (f.w15 - f.w0) / 16) << i;
      for (int i = 16; i <= 30; ++i)
        EXPECT_FLOAT_EQ(t[i], f.w15 + (i - 15) * (f.w31 - f.w15) / 16) << i;
    }
    // The end of the file ends that control read with reset 2 and no controls; the next
    // read starts the file over with reset 1 (once directly, once through its own reset).
    state.messages.clear();
    plugin->logic(o);
    EXPECT_EQ(resets(), (std::vector<int>{2}));
    EXPECT_EQ(r.CtlLeft + r.CtlRight + r.CtlUp + r.CtlDown + r.CtlFire0 + r.CtlFire1, 0);
    EXPECT_EQ(r.Playback, 0);
    state.messages.clear();
    plugin->logic(o);
    EXPECT_EQ(resets(), (std::vector<int>{1, 1}));
    EXPECT_EQ(r.Playback, 1);
  }
  // Suspending switches the loop off.
  plugin->send(o, 4, 3);
  plugin->logic(o);
  EXPECT_EQ(r.Playback, 0);
}

TEST_F(Recorder, MissingRecordingRetriesEveryFrame) {
  void* o = make(kLumoravask);
  plugin->send(o, 6, 2);
  state.messages.clear();
  for (int i = 0; i < 4; ++i) plugin->logic(o);
  // open (reset 1 twice), the read fails (reset 2), open again, fail again
  EXPECT_EQ(resets(), (std::vector<int>{1, 1, 2, 1, 1, 2}));
  EXPECT_EQ(rider(o).PlaybackRequest, 1);
}

TEST_F(Recorder, TwoSkinPlaybackRestoresWavePos) {
  std::string bytes(1, '\0');
  for (float v : {0.0f, 0.0f, 1234.0f, 0.0f, 0.0f, 0.0f, 0.0f}) bytes += floatBytes(v);
  dir.write("playback.1", bytes);
  void* o = make(kDude);
  plugin->send(o, 6, 2);
  plugin->logic(o);
  plugin->logic(o);
  EXPECT_EQ(rider(o).WavePos, 1234.0f);
}

// With the autopilot on and the pad idle, every frame holds up and one steering side.
TEST_F(Recorder, AutopilotSteersAtRandomAndAlwaysPushesUp) {
  void* o = make(kRidernova);
  plugin->send(o, 8);
  // One draw per pass: the Shift+F1 pass, three recorded passes, the Shift+F2 pass.
  state.randoms = {50, 1, 50, 2, 50};
  recordFrames(o, {Pad{}, Pad{}, Pad{}});
  const std::string file = dir.read("playback.1");
  ASSERT_EQ(file.size(), 4 * 25u);
  const uint8_t expected[4] = {0x05, 0x05, 0x06, 0x06};
  for (size_t f = 0; f < 4; ++f) {
    const uint8_t bits = static_cast<uint8_t>(file[f * 25]);
    EXPECT_EQ(bits, expected[f]) << f;
    EXPECT_NE(bits & 0x04, 0);
    EXPECT_NE((bits & 0x03), 0x03);
  }
}

}  // namespace
}  // namespace harness
