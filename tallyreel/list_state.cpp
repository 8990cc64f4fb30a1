// The list screens' state instance.
#include "tallyreel/list_state.h"

namespace tallyreel {

ListState& state() {
  static ListState instance;
  return instance;
}

}  // namespace tallyreel
