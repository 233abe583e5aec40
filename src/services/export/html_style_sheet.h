#pragma once

#include <string>

namespace moravel::writers {

// The style sheet of the HTML export, built once: its rules one to a block or
// one to a line, neighbouring rules of one media query in a single block.
const std::string &htmlStyleSheet();

} // namespace moravel::writers
