#pragma once

// A record's difficulty level, 1 .. kNejvyssiUroven: it is asked when it is at most the level the pupil
// chose (1 Základní škola, 2 Střední škola, 3 Pro nadšence).
inline constexpr int kNejvyssiUroven = 3;
