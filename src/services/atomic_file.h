#pragma once

#include <QString>

#include <stdexcept>
#include <string_view>

namespace moravel {

class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the whole content to a new file beside `path` and then puts it in
// place in one step: a failure never leaves a half-written or emptied file
// where an old one stood. A symbolic link at `path` is written through, unless
// another user planted it in a shared folder such as /tmp. A character device,
// a FIFO or a socket at `path` is written into, never replaced.
// Throws FileWriteError.
void writeFileAtomically(const QString &path, std::string_view content);

// The same for shared folders such as the temporary directory: a symbolic
// link planted at `path` is replaced, never followed.
void replaceFileAtomically(const QString &path, std::string_view content);

} // namespace moravel
