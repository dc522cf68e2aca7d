#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// The grading scale: the lower bounds in percent of the grades 1 .. 4, kept in the settings file as the first
// four little-endian 16-bit words. Whatever follows them belongs to other settings and is kept byte for byte.
using Stupnice = std::array<std::int16_t, 4>;

inline constexpr Stupnice kDoporucenaStupnice = {95, 80, 50, 30};

// The settings file the scale is read from, and the one "&OK" writes it to: the same file in a folder
// installation, the user's own in a system installation. Every reading and saving of the scale goes through
// here.
std::string SouborStupnice();
std::string CilStupnice();

// Reads the scale. Refuses (IoError) a file that is missing, unreadable or shorter than four words, and
// bounds that rise from grade 1 to grade 4, which would give the best grade to the weakest results.
Stupnice NactiStupnici(const std::string& soubor = SouborStupnice());

// The scale to grade with: the file's, or the recommended one when the file cannot be used. Then the teacher
// is told why through `oznam`, once for each fault: not again for the same fault until the file has been read
// or saved successfully.
Stupnice StupniceKHodnoceni(const std::function<void(const std::string&)>& oznam);

// Writes the four bounds over the first eight bytes of the settings file and keeps every byte after them; a
// missing file is created. The file is never left half-written: the new content goes to a temporary file in
// the same folder that replaces the old one only when written whole. Where the folder does not allow a new
// file but the file itself may be written, only its first eight bytes are overwritten in place, in one write
// that is flushed to the disk; the rest of the file is not touched.
void UlozStupnici(const Stupnice& stupnice, const std::string& soubor = CilStupnice());
