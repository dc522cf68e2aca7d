#pragma once

#include <stdexcept>

// A data file that cannot be opened or read, or a line that is not what its reader expects. The message
// names the file, the line where there is one, and the reason, in Czech (UTF-8), so that a teacher who
// edits a data file can find the fault.
struct IoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
