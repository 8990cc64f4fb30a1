// A front end with the 3D test engine behind it, the eleven rider scripts and a "rider.bad"
// of its own: the shack and the catch-wave phase run on it in-process.
#pragma once

#include <string>

#include "menuhost/module_state.h"
#include "tests/menuhost/front_end_fixture.h"
#include "tests/menuhost/scene_engine.h"

namespace fetest {

inline const char* const kRiderScripts[11] = {"tavrin.bad", "gasko.bad", "renno.bad", "ulbo.bad",
                                              "tamsk.bad",  "pelko.bad", "sefa.bad",  "lumora.bad",
                                              "tobek.bad",  "nimu.bad",  "quorn.bad"};

class SceneFrontEnd : public FrontEnd {
 protected:
  void SetUp() override {
    FrontEnd::SetUp();
    scene::install();
    provideScripts();
    startWithText();
    scene::engine().voicePlaying = true;
  }
  // The eleven shack scripts, each naming the mesh "skin_<character>.3df", and "rider.bad".
  void provideScripts() {
    for (int c = 0; c < 11; ++c)
      provide(kRiderScripts[c], "mesh skin_" + std::to_string(c) +
                                    ".3df\nskeleton bones.ase\nanim idle\n1-4\nanim focus\n"
                                    "cycle stop\n5-6\nanim picked\ncycle stop\n7-8\n"
                                    "anim unfocus\ncycle stop\n9-10\n");
    provide("rider.bad",
            "mesh swimmer.3df\nanim idle\n1-2\nanim paddle\n470-490\nanim swim\n300-310\n");
  }
  static scene::Engine& eng() { return scene::engine(); }
  static menuhost::ModuleState& st() { return menuhost::state(); }
};

}  // namespace fetest
