// The front end's state instance.
#include "menuhost/module_state.h"

namespace menuhost {

ModuleState& state() {
  static ModuleState instance;
  return instance;
}

}  // namespace menuhost
