// The item registry: models, libraries and animation scripts shared by file name, each
// entry holding its owner's slot.
#pragma once

#include <cstdint>

namespace host {

constexpr int kRegistryItems = 1000;
constexpr int kRegNameChars = 100;  // a name is kept to 99 characters

struct _RegItem {
  char Name[kRegNameChars];  // the file name as registered (compared ignoring case)
  uint8_t RefCount;          // 1 on creation, +1 for every later registration of the name
  int32_t Slot;              // the owner's slot: model, library or animation-script slot
  int32_t Extra;             // 0 for models
};

// The entry found or created by the last RegisterItem; read right after the call. Null
// when the registry was full.
extern _RegItem* ritem;

// 1 when `name` was registered before (its count goes up), 0 when an entry is created now.
// A full registry writes "Too manu Registry items!" and takes the crash exit.
int RegisterItem(const char* name);
// Removes the first entry of `name` (ignoring case), whatever its count. Always null.
_RegItem* RegDelete(const char* name);

}  // namespace host
