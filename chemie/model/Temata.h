#pragma once

#include <array>

// The names of the topics the exercises are chosen by, in the order of their codes (code = index + 1), as the
// topic dialog and the practice round offer them.
inline constexpr std::array<const char*, 4> kTemataPrvku = {"s-prvky", "p-prvky", "d-prvky", "f-prvky"};
inline constexpr std::array<const char*, 8> kTemataSloucenin = {
    "Halogenidy", "Oxidy", "Hydroxidy", "Kyseliny", "Sulfidy", "Kyanidy", "Soli", "Hydrogensoli"};
inline constexpr std::array<const char*, 8> kTemataReakci = {
    "Příprava plynů", "Vznik oxidů",     "Vznik solí",  "Reakce oxidů",
    "Reakce halogenů", "Reakce kovů", "Reakce kyselin", "Reakce hydroxidů"};
