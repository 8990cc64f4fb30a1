// Models shared by name: 99 engine objects in slots 1 to 99, and their box sizes.
#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "enginebind/vxunit.h"
#include "host/debuglog.h"
#include "host/resources/registry.h"
#include "host/resources/resources.h"

namespace host {

namespace {

constexpr int kModelSlots = 100;  // slot 0 is never used
int16_t modelIds[kModelSlots] = {};
_RegItem* modelItems[kModelSlots] = {};

struct Box {
  float minX = 0, minY = 0, minZ = 0, maxX = 0, maxY = 0, maxZ = 0;
};

Box boxOf(int object) {
  Box b;
  vxCall(VX_GetObjectBox, object, &b.minX, &b.minY, &b.minZ, &b.maxX, &b.maxY, &b.maxZ);
  return b;
}

}  // namespace

int vLoad3D(const char* format, ...) {
  char name[kRegNameChars];
  va_list args;
  va_start(args, format);
  std::vsnprintf(name, sizeof name, format, args);
  va_end(args);
  if (RegisterItem(name)) {
    // Shared: every user of the name gets the one engine object.
    const int slot = ritem->Slot;
    return slot > 0 && slot < kModelSlots ? modelIds[slot] : 0;
  }
  if (ritem == nullptr) return 0;
  int slot = 1;
  while (slot < kModelSlots && modelIds[slot] != 0) ++slot;
  if (slot == kModelSlots) {
    vDOUT("vLoad3D: all %d model slots in use, [%s] not loaded", kModelSlots - 1, name);
    RegDelete(name);
    return 0;
  }
  const int id = vxCall(VX_AllocObject);
  modelIds[slot] = static_cast<int16_t>(id);
  vxCall(VX_LoadObject, id, static_cast<const char*>(name));
  ritem->Slot = slot;
  ritem->Extra = 0;
  modelItems[slot] = ritem;
  return id;
}

void vFree3D(int object) {
  if (object == 0) return;
  for (int slot = 1; slot < kModelSlots; ++slot) {
    if (modelIds[slot] != static_cast<int16_t>(object)) continue;
    // Freed for every user at once: nothing counts the users of a model.
    if (modelItems[slot] != nullptr) RegDelete(modelItems[slot]->Name);
    modelItems[slot] = nullptr;
    vxCall(VX_FreeObject, object);
    modelIds[slot] = 0;
    return;
  }
}

void vLoadObject0(const char* name) { vxCall(VX_LoadObject, 0, name); }

float vGetObjXWidth(int object, int) {
  const Box b = boxOf(object);
  return b.maxX - b.minX;
}

float vGetObjYWidth(int object, int) {
  const Box b = boxOf(object);
  return b.maxY - b.minY;
}

float vGetObjZWidth(int object, int) {
  const Box b = boxOf(object);
  return b.maxZ - b.minZ;
}

}  // namespace host
