#pragma once

#include <stdexcept>

namespace moravel::writers {

// Why an editorial form cannot hold the takes on this clip list, so that no
// file its editing system would refuse is written. what() is a whole
// sentence in the language the app's texts follow as it is thrown.
class EditorialError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace moravel::writers
