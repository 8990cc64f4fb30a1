// A stand-in for the engine core's services, for tests that link the wave and sound parts
// alone: files come from an in-memory table, error lines are kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corestub {

// Serves `bytes` as the file `name` (names match without regard to case).
void putFile(const std::string& name, std::vector<uint8_t> bytes);
void putFile(const std::string& name, const std::string& text);
// The lines written to the engine's error file, and the names asked for.
const std::vector<std::string>& errors();
const std::vector<std::string>& requests();
void setHeadless(bool headless);
void reset();

}  // namespace corestub
