#pragma once

#include <stdexcept>
#include <string>

class QString;

// A data file that cannot be opened or read, or a line that is not what its reader expects. The message
// names the file, the line where there is one, and the reason, in Czech (UTF-8), so that a teacher who
// edits a data file can find the fault.
struct IoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A reason that Qt or the operating system gives in English (QFileDevice::errorString, strerror), in Czech
// for an IoError message. A reason not known here becomes a general one rather than an English fragment.
std::string czechSystemReason(const QString& reason);
