// Name helpers shared by the file services: case folding and names safe below `temp`.
#pragma once

#include <optional>
#include <string>

namespace host {

// An upper-cased copy (ASCII letters only); the caller's text is never changed.
std::string upperCopy(const std::string& text);
// A lower-cased copy (ASCII letters only).
std::string lowerCopy(const std::string& text);
// True when the two texts are equal ignoring the case of ASCII letters.
bool equalIgnoringCase(const std::string& a, const std::string& b);

// The name with '\\' turned into '/' when it may live below `temp`: relative, no drive
// letter, no "." or ".." component, no empty component. Nothing otherwise.
std::optional<std::string> tempRelativeName(const std::string& name);

}  // namespace host
