#pragma once

#include <string>
#include <string_view>
#include <vector>

// Orders code page 1250 texts as a Czech reader expects: by the Czech alphabet (ch after h, č after c),
// ignoring case. Sorted list boxes are filled in this order.
bool czechLess(std::string_view a, std::string_view b);
// A stable sort, so equal texts keep the order in which they were added.
void sortCzech(std::vector<std::string>& texts);
// Case-insensitive exact equality, for finding a list item by its text.
bool sameTextIgnoringCase(std::string_view a, std::string_view b);
