// The reader of the tour rosters "tournamentm.val" and "tournamentf.val".
#pragma once

#include <string_view>

#include "menuhost/tour_state.h"

namespace menuhost {

// The roster the file's bytes give. "NAME " (any case) starts the next of at most 18
// records; "NICKNAME " and "COUNTRY " fill the record in hand, and after an ignored 19th
// NAME line they fill nothing. "Kook %d = %f %f %f" (and Amateur, Pro) give stop N's base
// points for N from 1 to 8. Texts keep 127 characters.
RosterFile parseRoster(std::string_view bytes);

}  // namespace menuhost
