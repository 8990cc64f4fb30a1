// The plug-in loader and the three object tables: prototypes from objects.lst, spawning,
// killing, the logic and draw passes and the routing of vGetInfo.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/api/objects.h"

namespace host {

extern Object* Protos[kMaxProtos];  // by prototype number; null when not loaded
extern int MaxLoadedDLLs;           // highest prototype number loaded
extern GONAD Normal[kNormalEntries];
extern GONAD Weapon[kWeaponEntries];
extern GONAD Glowie[kGlowieEntries];
extern int32_t CurrentSong;         // the song made current through vGetInfo(-254, 3)

// One entry line of objects.lst.
struct ProtoLine {
  int number = 0;     // the prototype number as written (may be out of range)
  std::string name;   // the library file name as written
  int kind = 0;
  int line = 0;       // 1-based line number
};
// objects.lst read: the entry lines in file order and the lines that held no entry.
struct ObjectList {
  std::vector<ProtoLine> entries;
  std::vector<int> unreadable;  // lines that are neither comments nor "%d , %s , %d"
};
// Pure: the text of objects.lst in, its entries out. "*END" in any case ends the list;
// lines starting with '/', '#' or '*' are comments; CRs are dropped.
ObjectList parseObjectList(const std::string& text);

// Empties the tables, reads RNDNUM.DAT, clears QuitRequest and the random rows, reads
// the INI file.
void Init();
// Reads objects.lst and loads every prototype it names. A line whose number lies outside
// 0..49, whose library is no plug-in (it cannot be loaded, or lacks an entry point) or is
// only in a bank is refused with a debug line naming it, and the list goes on; a list that
// leaves prototype 0 (the game controller) without a plug-in ends the run (cause 2).
void LoadAllDLLs();
// Copies one plug-in into temp, loads it and resolves its five entry points into `proto`;
// nullptr, with the reason in `refusal`, when the library is no plug-in.
void* LoadDLL(const char* name, Object& proto, vInitDllFn& initDll, std::string& refusal);
// Frees every prototype's library, then empties temp of this run's files.
void RemoveAllDLLs();

// Service slots.
void* vSpawnObject(int type, float x, float y, float z, void* param);  // 10
void vKillObject(void* object);                                         // 71
void* vGetObj(int kind, int index);                                     // 3
void* vGetPlayer(int player);                                           // 2
void* vGetInfo(int target, int a, int b, int c);                        // 39
void vClearAllObjects();                                                // 46

// The passes the main loop runs.
void DoLogics();
void DoDraws();

}  // namespace host
