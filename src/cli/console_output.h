#pragma once

#include <QString>

#include <cstdio>
#include <string_view>

// What the exporter writes to its output and error streams, as UTF-8 bytes.
namespace moravel::console {

void print(std::FILE *stream, std::string_view text);
// The line and its line break.
void printLine(std::FILE *stream, const QString &line);

} // namespace moravel::console
