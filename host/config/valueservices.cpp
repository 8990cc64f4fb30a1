// The host's current value file and the value services of the service table.
#include <cstdlib>
#include <cstring>

#include "host/config/config.h"
#include "host/config/strpack.h"
#include "host/files/fileio.h"

namespace host {

STRPACK GAMEVALUES;

void STRPACK::LoadInto(const char* name) {
  fileio file(name);
  LoadFromBytes(file.data(), static_cast<size_t>(file.size()));
}

void vInitVALFile(const char* name) { GAMEVALUES.LoadInto(name); }

char* vGetStrValue(const char* key) {
  // One result buffer shared by every lookup, valid until the next one.
  static char result[kValueChars + 1];
  const std::string value = lookupValue(GAMEVALUES, key != nullptr ? key : "");
  std::memcpy(result, value.c_str(), value.size() + 1);
  return result;
}

int vGetIntValue(const char* key) { return std::atoi(vGetStrValue(key)); }

double vGetFloatValue(const char* key) { return std::atof(vGetStrValue(key)); }

}  // namespace host
