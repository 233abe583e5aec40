/*
 * Writes text to C streams by its byte length, so a zero byte inside does not end it.
 */
#include "console_output.h"

namespace moravel::console {

void print(std::FILE *stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

void printLine(std::FILE *stream, const QString &line)
{
    print(stream, (line + QLatin1Char('\n')).toStdString());
}

} // namespace moravel::console
