// The item registry (see registry.h).
#include "host/resources/registry.h"

#include <cstdio>
#include <memory>
#include <string>

#include "host/crashexit.h"
#include "host/debuglog.h"
#include "host/files/names.h"

namespace host {

namespace {
// A null pointer marks a free place. Deleting leaves a gap that the next new name fills, and
// entries do not move, so a kept pointer holds until RegDelete.
std::unique_ptr<_RegItem> RegList[kRegistryItems];
}  // namespace

_RegItem* ritem = nullptr;

// The whole list is searched before a place is taken, since a match may stand behind a gap.
int RegisterItem(const char* name) {
  for (const std::unique_ptr<_RegItem>& item : RegList) {
    if (item && equalIgnoringCase(item->Name, name)) {
      ++item->RefCount;
      ritem = item.get();
      return 1;
    }
  }
  for (std::unique_ptr<_RegItem>& item : RegList) {
    if (item) continue;
    item = std::make_unique<_RegItem>();
    std::snprintf(item->Name, sizeof item->Name, "%s", name);
    item->RefCount = 1;
    ritem = item.get();
    return 0;
  }
  ritem = nullptr;
  vDOUT("Too manu Registry items!");
  VorlixExit();
  return 0;
}

_RegItem* RegDelete(const char* name) {
  // The caller's text stays as it is: it may be a literal.
  const std::string wanted = upperCopy(name);
  for (std::unique_ptr<_RegItem>& item : RegList) {
    if (item && equalIgnoringCase(item->Name, wanted)) {
      // Cleared before the entry is freed, so ritem does not dangle.
      if (ritem == item.get()) ritem = nullptr;
      item.reset();
      break;
    }
  }
  return nullptr;
}

}  // namespace host
