#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The readers take a file name, so a fuzz input is written to a file of the given name in a folder of this
// process's own, overwritten by every input. Returns the file's path.
std::string ZapisVstup(const std::uint8_t* data, std::size_t size, const std::string& jmeno);

// The readers of one input: each target defines it, and libFuzzer or the replay driver calls it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
