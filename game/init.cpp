// The game controller's start: the three library bindings, its initial values, the front
// end's start-up, the shared sounds, the language texts and the replay buffer.
#include <cstdio>
#include <cstring>

#include "game/game.h"

namespace {

// The keys of language.val, in GameText order.
constexpr const char* kTextKeys[kGameTexts] = {
    "SLOMO =",    "SEC10 =",    "END OF WAVE =", "ARCADE =",     "2PVS =",       "CONTEST =",
    "BADLAND1 =", "BADLAND2 =", "BADLAND3 =",    "BADLAND4 =",   "BADLAND5 =",   "BADLAND6 =",
    "BADLAND7 =", "BADLAND8 =", "SAVEREPLAY =",  "LOADREPLAY =", "CONGRATS =",   "HISCORE =",
    "YOUDROP =",  "THEYDROP =", "YOUWON =",      "GAMEOVER =",   "P1WINS =",     "P2WINS =",
    "TIE =",      "FINALWAVE =", "HEAT =",       "EYN =",        "RTM ="};

// The beach values a run starts with, before any beach file is read.
void setDefaultBeach(BeachRecord& b) {
  copyBounded(b.SongName, sizeof b.SongName, "surf.wav");
  copyBounded(b.BoxWorldName, sizeof b.BoxWorldName, "beach_env_03.3df");
  copyBounded(b.FrontSurfName, sizeof b.FrontSurfName, "surf_3");
  copyBounded(b.BackSurfName, sizeof b.BackSurfName, "surfback_3");
  // StartReplay hands this name and Surface to the wave library as they stand, so both need usable
  // values even when no beach file has been read.
  copyBounded(b.WaveAnimationName, sizeof b.WaveAnimationName, "wave1.ase");
  b.WaveDirectionValue = 0.1f;
  b.WaveLengthTime = 60;
  b.WaveYScale = 1.0f;
  b.WaveZScale = 1.0f;
  b.Surface = SurfaceValues{24, 0.2f, 1.0f, 0.55f, 0.38f, 0.35f};
  b.WaveTimeSpeed = 0.005f;
  b.WaveTimeEnd = 2.0f;
  b.WaveCurlSpeed = 0.2f;
}

}  // namespace

// Cuts the text to size - 1 characters and always ends it with a zero: with size 4, "surf.wav"
// becomes "sur". A null source gives an empty text, and a size of zero or less leaves the target
// untouched. The two buffers must not overlap.
void copyBounded(char* to, int size, const char* from) {
  if (size <= 0) return;
  if (!from) from = "";
  const size_t n = strnlen(from, static_cast<size_t>(size - 1));
  std::memcpy(to, from, n);
  to[n] = '\0';
}

// The host answers in InfoResult, which other queries reuse, so the value is passed on at once.
void GAME::setFrontEndVolume() {
  HostCalls->vGetInfo(INFO_SYSTEM, SYS_SFXVOLUME, 0, 0);
  Menu.Menuhost_SetVolume(HostGlobals->InfoResult);
}

void GAME::Init(float x, float y, float z, void* param) {
  VTRACE("GAME::Init");
  _calls& h = *HostCalls;
  _globals& g = *HostGlobals;
  Setup(x, y, z, param);  // reads GAME.VAL once through ReloadVals

  vxBindInto(Vx, HostCalls, HostGlobals, VXList::Plugin, "Load VX");
  // This fills Menu's function pointers, so no Menu call may come before it.
  Menu.MenuLib =
      bindLibrary(Menu, "MENUHOST.DLL", kMenuNames, HostCalls, HostGlobals, "Load MENUHOST");
  Tally.TallyLib = bindLibrary(Tally, "TALLYREEL.DLL", kTallyNames, HostCalls, HostGlobals,
                               "Load TALLYREEL");
  {
    VBLOCK("Init Values");
    g.Reserved64 = 0;
    WelcomeClip = -1;
    CurrentVoice = 0;
    // Stages count from 1 and beaches from 0: stage 1 makes B4Arcade use beach 0 and
    // "arcade_01.val".
    Stage = 1;
    BanterBeach = 0xFF;
    // surfSong waits while this is not below the frame count, so 0 lets the first song start from
    // frame 1.
    NextSongFrame = 0;
    setDefaultBeach(BeachValues);
    CamMaxZ = -20.0f;
  }
  // Runs after the defaults above, so that they cannot overwrite what it reads.
  ReloadVals();
  {
    VBLOCK("Init Menuhost routines");
    h.vGetInfo(INFO_SYSTEM, SYS_SCREEN, 0, 0);
    Menu.Menuhost_Init(g.InfoResult, g.InfoResult2, kFontText, kFontShadow, kFontTitle,
                       kFontSymbols);
    Menu.Menuhost_LoadGameData();
    Menu.SQ_SELECT_LoadGraphics();
    Menu.SQ_STATUS_Init();
    Menu.SQ_SCORE_Init();
    Menu.SQ_TRICKLIST_Init();
  }
  {
    VBLOCK("Init more vars");
    LogoMat = Vx.VX_GetMatNum("logo1");
    State = ST_B4MAINMENU;
    LastVoiceFrame = 0;
    std::snprintf(ReplayGlyphs, sizeof ReplayGlyphs, "%c             %c", 'H', 'G');
    WaveDirection = kWaveLeft;
    CameraMode = 0;
    HeatSeconds = 600;
    TickCount = 60;
    // B4Arcade and B4P2Vs spawn a rider only where the pointer is null.
    Riders[0] = Riders[1] = nullptr;
    // PlayASound stops and frees any slot holding 0 or more, so an unused slot must be negative.
    for (int& s : FxSounds) s = -1;
    SpeechOn = 1;
  }
  {
    VBLOCK("Load P mats");
    DarkenMat = Vx.VX_GetMatNum("darken");
    Icon1PMat = Vx.VX_GetMatNum("1P");
    Icon2PMat = Vx.VX_GetMatNum("2P");
  }
  {
    VBLOCK("Load global sfx");
    DumpSelectVO();
    char name[32];
    for (int i = 0; i < 4; ++i) {
      std::snprintf(name, sizeof name, "backwards_%02d.wav", i + 1);
      Sounds.Backwards[i] = h.vLoadSFX(name);
    }
    Sounds.Horn = h.vLoadSFX("horn1.wav");
    Sounds.Double = h.vLoadSFX("misc2_17.wav");
    Sounds.DroppedIn = h.vLoadSFX("droppedin.wav");
    Sounds.Count[0] = h.vLoadSFX("01.wav");
    Sounds.Count[1] = h.vLoadSFX("02.wav");
    Sounds.Count[2] = h.vLoadSFX("03.wav");
    Sounds.Count[3] = h.vLoadSFX("misc1_01.wav");
  }
  {
    VBLOCK("Load language text");
    // vGetStrValue takes only a key, so the file opened here decides where the texts come from.
    h.vInitVALFile("language.val");
    for (int i = 0; i < kGameTexts; ++i)
      copyBounded(GameText[i], kGameTextSize, h.vGetStrValue(kTextKeys[i]));
    // Makes game.val current again for later lookups, as loadTuning does after a beach file.
    h.vInitVALFile("game.val");
  }
  {
    VBLOCK("Init Playback data");
    ReplayBuffer = static_cast<uint8_t*>(h.vGetMem(kReplayBufferSize));
    ReplayPos = 0;
  }
  {
    VBLOCK("get global vol");
    // Sets the volume only on a multiple of 60: at frame 0 or 120, but not at 90.
    if (g.FrameCount % 60 == 0) setFrontEndVolume();
  }
}
