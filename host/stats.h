// The system report written to the debug log at start-up.
#pragma once

namespace host {

void PrintOutAllStats();

}  // namespace host
