#pragma once

#include <QString>

#include <stdexcept>
#include <string_view>

namespace moravel {

class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The output is a terminal, which the caller does not write this content to.
class TerminalOutputError : public FileWriteError {
public:
    using FileWriteError::FileWriteError;
};

enum class TerminalOutput { Allowed, Refused };

// Writes the whole content to a new file beside `path` and then puts it in
// place in one step: a failure (a full disk, a file size limit) never leaves a
// half-written or emptied file where an old one stood, nor the new file
// beside it. The file replaced keeps its permissions, and its owner and group
// where the process may set them. Symbolic links on the way are followed,
// unless another user planted one in a shared folder such as /tmp. A
// character device, a FIFO or a socket at `path` is written into, never
// replaced; with TerminalOutput::Refused, a terminal reached so is refused
// with TerminalOutputError. Throws FileWriteError.
void writeFileAtomically(const QString &path, std::string_view content,
                         TerminalOutput terminal = TerminalOutput::Allowed);

// The same for shared folders such as the temporary directory: a symbolic
// link planted at `path` is replaced, never followed.
void replaceFileAtomically(const QString &path, std::string_view content);

} // namespace moravel
