// The status display's operation that the trick scoring calls inside the library.
#pragma once

namespace menuhost {

// Queues a trick message for player 0 or 1; dropped when all ten of its slots are busy.
void QueueTrickMessage(int player, const char* text);

}  // namespace menuhost
