// The game controller GAME (prototype 0): its 70 operations in table order, its fields in
// layout order, and the plug-in globals its operations share.
#pragma once

#include <cstdint>

#include "enginebind/vxunit.h"
#include "game/game_types.h"
#include "game/library_tables.h"
#include "game/player_stats.h"
#include "plugin/framework.h"

// The commentary clip groups, in the order the clips are loaded.
enum VoiceGroup : int {
  VO_OFFTOP, VO_EXCITED, VO_BADLAND, VO_CUTBACK, VO_FORWARDSPIN, VO_REVERSESPIN, VO_ELROLLO,
  VO_INVAIR, VO_FAS, VO_RAS, VO_ARS, VO_BACKFLIP, VO_FRONTFLIP, VO_BARREL, VO_OUCH,
  VO_COMPETE, VO_BORING, VO_DROPKNEE, VO_AIRROLL, VO_NOWAVE, VO_JOSTLE,
  kVoiceGroups
};
constexpr int kVoiceClipsMax = 10;  // the largest group (excited) holds ten clips

// The beach's own values: the texts name files, the floats shape the wave surface.
struct SurfaceValues {
  int32_t Size;       // 24, the record's size
  float FxStart;
  float FxEnd;
  float BreakEnd;
  float BreakWhite;
  float ShadeStart;
};
static_assert(sizeof(SurfaceValues) == 24);

struct BeachRecord {
  char SongName[20];           // "__SongName =": kept, no effect
  char BeachName[20];          // "__BeachName =": kept, no effect
  char BoxWorldName[20];       // the box world's model
  char FrontSurfName[20];      // material of the front surf
  char BackSurfName[20];       // material of the back surf
  char WaveAnimationName[20];  // the wave animation file
  float WaveDirectionValue;    // kept, no effect
  int32_t WaveLengthTime;      // kept, no effect
  float WaveYScale, WaveZScale;
  SurfaceValues Surface;       // passed to VX_WaveSetValues by address
  float WaveTimeSpeed, WaveTimeEnd, WaveCurlSpeed;
};

// The shared sounds Init loads once for the whole run.
struct SharedSounds {
  int Backwards[4];  // facing-backwards commentary
  int Horn;          // end of heat
  int Double;        // commentary of the double tricks ("misc2_17.wav")
  int DroppedIn;     // catch-wave hand-off
  int Count[4];      // heat clock countdown: "01", "02", "03" (by the seconds left), "misc1_01"
};

// Sizes the language texts and the replay buffer take.
constexpr int kGameTexts = 29;
constexpr int kGameTextSize = 50;
constexpr int kReplayBufferSize = 64000;

// Indexes into GameText.
enum GameTextId : int {
  TXT_SLOMO, TXT_SEC10, TXT_ENDOFWAVE, TXT_ARCADE, TXT_2PVS, TXT_CONTEST,
  TXT_BADLAND1, TXT_SAVEREPLAY = 14, TXT_LOADREPLAY, TXT_CONGRATS, TXT_HISCORE, TXT_YOUDROP,
  TXT_THEYDROP, TXT_YOUWON, TXT_GAMEOVER, TXT_P1WINS, TXT_P2WINS, TXT_TIE, TXT_FINALWAVE,
  TXT_HEAT, TXT_EYN, TXT_RTM
};
static_assert(TXT_RTM == kGameTexts - 1);

class GAME : public OBJBASE {
 public:
  // --- operations, in table order (slots 0 to 4 come from OBJBASE) ---
  void Init(float x, float y, float z, void* param) override;     // 0
  void ReloadVals() override;                                      // 1
  void Main() override;                                            // 2
  void Draw() override;                                            // 3
  void* SendInfo(int msg, int a, int b, int c) override;           // 4
  virtual void UpdateControls();                                   // 5
  virtual void B4Title();                                          // 6
  virtual void Title();                                            // 7
  virtual void Game();                                             // 8
  virtual void SetupWave(const char* beachFile);                   // 9
  virtual void HandleCameraSwitching();                            // 10
  virtual void CheckandAnimateWaveData();                          // 11
  virtual void CameraFollowRider();                                // 12
  virtual void ScrollWaveTexture();                                // 13
  virtual void AddWaveSpray();                                     // 14
  virtual void HandleTimer();                                      // 15
  virtual void RndTeet(int n, int base);                           // 16
  virtual void B4Shack();                                          // 17
  virtual void Shack();                                            // 18
  virtual void B4MainMenu();                                       // 19
  virtual void MainMenu();                                         // 20
  virtual void B4CatchWave();                                      // 21
  virtual void CatchWave();                                        // 22
  virtual void Check4DemoExit();                                   // 23
  virtual void PauseScreen();                                      // 24
  virtual void B4Practice();                                       // 25
  virtual void Practice();                                         // 26
  virtual void B4Arcade();                                         // 27
  virtual void Arcade();                                           // 28
  virtual void B4Contest();                                        // 29
  virtual void Contest();                                          // 30
  virtual void B4P2Vs();                                           // 31
  virtual void P2Vs();                                             // 32
  virtual void ReadArcadeData();                                   // 33
  virtual void ShowTrickList();                                    // 34
  virtual void DestroyOldData(int mode);                           // 35
  virtual void VCRRecord();                                        // 36
  virtual int VCRPlay();                                           // 37
  virtual void B4LoadReplay();                                     // 38
  virtual void LoadReplay();                                       // 39
  virtual void B4SaveReplay();                                     // 40
  virtual void SaveReplay();                                       // 41
  virtual void B4ShowHiScore();                                    // 42
  virtual void ShowHiScore();                                      // 43
  virtual void B4EnterHiScore();                                   // 44
  virtual void EnterHiScore();                                     // 45
  virtual void StartReplay(const char* name);                      // 46
  virtual void DumpSelectVO();                                     // 47
  virtual void B4WaveEffect();                                     // 48
  virtual void WaveEffect();                                       // 49
  virtual void PlayASong(const char* name);                        // 50
  virtual void PlayASound(const char* group, int count);           // 51
  virtual void HandleVoiceOver(int msg, int event, int variant, int c);  // 52
  virtual void HandleHeatTimer();                                  // 53
  virtual void B4HeatScreen();                                     // 54
  virtual void HeatScreen();                                       // 55
  virtual void B4TornScreen();                                     // 56
  virtual void TornScreen();                                       // 57
  virtual void ResetWaveVars();                                    // 58
  virtual void B4ScoreGirls();                                     // 59
  virtual void ScoreGirls();                                       // 60
  virtual void B4Trophy();                                         // 61
  virtual void Trophy();                                           // 62
  virtual void B4YouLost();                                        // 63
  virtual void YouLost();                                          // 64
  virtual void B4ArcadeEndMenu();                                  // 65
  virtual void ArcadeEndMenu();                                    // 66
  virtual void SponserScreen();                                    // 67
  virtual void B4ArcadeWellDone();                                 // 68
  virtual void ArcadeWellDone();                                   // 69

  // Helpers the screens share (not in the table).
  void feedScreenInputs(bool bothPlayers);  // this tick's controls into SQ_SetInputs
  void startDemoReplay();                   // an idle menu's demo replay
  void setFrontEndVolume();                 // the host's effect volume into the front end
  const char* trophyLine() const;           // the trophy's result line: a win or the versus verdict
  void endCatchWave();                      // the catch-wave phase left: its scene and paddlers go
  // Helpers of the game modes (not in the table).
  void spawnRider(int p);                       // a new rider of the player's character
  void loadBoard(int p);                        // the player's board
  void loadTuning(int p, const char* beachFile);  // the beach's tuning, GAME.VAL current after
  void placeRider(int p);                       // onto the wave, facing the way it breaks
  void sendStats(int p, bool mayReplay);        // statistics: asked, or stored in a replay
  void surfSong();                              // the next random surf song when it is due
  void welcomeCue();                            // the beach's welcome clip at its cue frame
  bool replayStep();                            // record or play this tick; true ends the tick
  void rideSteps();                             // the seven ride steps, in their order
  void riderStatus(int p, int& damage, int& energy);  // energy percent and board damage
  void startCamera();                           // the ride camera at its start place

  // --- fields, in layout order ---
  VXTable Vx;               // EngineLib and the 132 engine entry points, bound in every Init
  MenuTable Menu;           // MenuLib and the 75 front-end entry points
  TallyTable Tally;         // TallyLib and the 6 list-screen entry points
  int32_t PadState[8];      // player 1: left, right, up, down, fire 0, fire 0 again, fire 1, fire 3
  int8_t PlayerControls[2][6];  // per player: left, right, up, down, button 0, button 1
  uint8_t KnockedOut;       // the heat screen found the player out of the tour
  uint8_t OwnReplay;        // the replay being played is the run just ridden
  int32_t BoxWorldModel;    // the beach's box world
  int32_t LogoMat;          // "logo1"
  uint32_t CueFrame;        // frame count of a pending one-shot cue
  int32_t FrontSurfMat, BackSurfMat;
  int32_t Icon1PMat, Icon2PMat, DarkenMat;
  int32_t HeatPlacing;      // the player's placing in the last heat
  int32_t WelcomeClip;      // the beach's welcome clip, -1 for none
  int32_t LogoModel, LogoFrame;  // the main menu's logo and its frame 1..45
  int32_t JudgesModel, ResultFrame;
  int32_t ResultModel[2];
  int32_t ResultTextWidth;
  uint8_t PlayMode;         // a PlayMode value
  uint8_t BanterSet;        // 1..3
  uint8_t OnWave;           // a contest wave is being ridden
  uint8_t Difficulty;       // a Difficulty value
  int32_t NextSongFrame;    // frame count of the next random surf song
  int32_t HeatMessageFrame;
  float WaveAttrs[16];      // Tap[3], Wonk[3], Width[3], Height[3], MaxTime[3], Duration
  float WaveDrive[10];      // current value and step of Tap, Wonk, Width, Height, MaxTime
  int32_t WaveFrame, WaveHalfFrame;
  int32_t DisplayTicks;
  int32_t FxSounds[4];      // PlayASound's ring of one-shot sounds
  int32_t CurrentVoice;     // the commentary clip played last
  float HeightScale;
  float ContestWaveSpan;
  float CamDesired[3];
  float TexScroll;
  float BoxWorldSpin;
  float TexScrollV;
  float PauseSlide;         // the pause curtain's offset
  float MarkerPos[3];
  float TrophySpin;
  float EndFade;            // end-of-wave fade of the wave height
  float RiderSpeed[2], RiderStrength[2];
  float ZoomGain[3];
  float Ambience;
  float FogNear, FogFar;
  float BackFill[3];
  float LeadTexSpeed;
  float TexScrollSmooth;
  int32_t CommentaryHeat;
  int32_t TitleWords[3];    // the title pair's counter and its two bitmap slots
  // The byte block game query 1/2 answers, from CameraMode to BanterBeach.
  uint8_t CameraMode;       // follow camera 0..3
  uint8_t TitleLatch;
  uint8_t CamKeyLatch;
  int8_t SourcePlayer;      // player index of the rider that announced itself last
  uint8_t VcrMode;          // 1 playback, 2 live play being recorded
  uint8_t HeatIndex;
  uint8_t SpeechOn;
  uint8_t ContestFlag;
  uint8_t KeyLatch;         // 0x73 or 0x72 while that toggle key is held, else 0
  uint8_t Character[2];
  uint8_t Board[2];
  int8_t Beach;             // BeachIndex of the current beach
  uint8_t BanterBeach;      // the beach the banter set was chosen for, 0xFF for none
  int32_t HeatSeconds;
  int32_t WaveSeconds;
  int32_t TickCount;        // frames left in the current second
  int32_t LastPick, Pick;   // RndTeet's choices
  int32_t RunScore[2];
  int32_t SavedState;       // the state the pause returns to
  int32_t ArcadeQuota;
  int32_t ArcadeSeconds;
  float ScrollSpeed;
  void* SceneObject;        // the crest-particle object (prototype 5)
  void* Riders[2];          // player 1 and 2's riders, null when absent
  uint8_t* ReplayBuffer;    // 64,000 bytes from vGetMem
  int32_t ReplayPos, ReplayLength;
  uint32_t LastVoiceFrame;  // frame count when the last commentary clip started
  uint8_t ReplayDirection;
  uint8_t WaveDirection;    // kWaveLeft or kWaveRight
  uint8_t ShowReplayBar;
  uint8_t NextState;        // the set-up state the shack enters when done
  uint8_t Stage;            // 1-based stage of the arcade run or contest tour
  int32_t WaveEffectWords[4];
  int32_t MenuEnvModel;     // backdrop of the main menu and the end menu
  int32_t WaveEffectCounter;
  char ReplayGlyphs[50];    // the replay bar's two glyphs
  char GameText[kGameTexts][kGameTextSize];  // texts of language.val
  ::PlayerStats PlayerStats[2];  // statistics of player 1 and 2
  int32_t RiderEnergy[2];   // energy percent of player 2 and player 1, in that order
  int32_t VoiceClips[kVoiceGroups][kVoiceClipsMax];  // commentary clip groups
  int32_t Banter[kVoiceClipsMax];                    // the beach's banter set
  SharedSounds Sounds;
  float CamTable[8][3];     // camera offsets CAM1..CAM8
  BeachRecord BeachValues;
  float CamMaxZ;            // upper bound of the tunnel camera's z
};

// Plug-in globals of the game library.
inline float WaveTable[32];       // per-column wave time; riders keep its address
inline float WonkHistory[32];     // per-column wobble history
inline float BoxWorldY;           // the box world's height, from GAME.VAL
inline int CurrentSong = -1;      // the looping song, -1 for none
inline int FxSlot = 0;            // PlayASound's ring position
inline bool VoiceClipsLoaded = false;  // DumpSelectVO ran once
inline int LastHighlightY = 0;    // the main menu's highlight bottom edge at the last burst
inline int VersusDamage[2];       // both riders' board damage as the last versus frame read it
inline int VersusHandicap = 0;    // player 1's starting energy percent in the last versus run
inline float ColumnScale[32];     // per-column scale, eased toward the wobble history
inline float WaveWonk = 0.0f;     // the wobble's random walk
inline float WonkPhase = 0.0f;    // when it passes 1 the wobble history moves one column on
inline float LastLeadY = 0.0f;    // the lead rider's last accepted height
inline bool CameraAtStart = true;  // the follow camera has not yet followed on this wave
inline bool BeachLoaded = false;  // SetupWave has built a beach whose clip and model it frees
inline bool RecordFullNoted = false;    // the full replay buffer has been reported once
inline uint8_t ReplayResetPending = 1;  // the next recorder or player tick resets the riders
inline int HeatTick = 30;         // ticks left in the current heat-clock second
inline uint8_t RunComplete = 0;   // the arcade run ended complete: its last beach is banked
inline int SteppedStage = 0;      // the stage whose beach step the end menu took, 0 for none

// Copies at most size - 1 characters and always terminates: value-file texts reach 100
// characters, the buffers they land in are smaller.
void copyBounded(char* to, int size, const char* from);

// The caption of the high-score entry screen: `normal`, or, once the table could not be
// written, the line that tells the player so (the screen then stays until the next press).
const char* hiScoreEntryCaption(const char* normal);
// The title of the replay save screen: `normal`, or, once the chosen slot could not be
// written, the line that tells the player so (the screen then stays until the next press).
const char* replaySaveTitle(const char* normal);
