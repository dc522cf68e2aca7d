/*
 * Compares code page 1250 texts by converting them to QString first; czechLess and sortCzech
 * follow one shared Czech collator.
 */
#include "base/Collation.h"

#include "base/Cp1250.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace {
const QCollator& czechCollator() {
    // Built on the first call and kept, since a sort asks for it at every comparison.
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Czech, QLocale::Czechia));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}
} // namespace

bool czechLess(std::string_view a, std::string_view b) {
    return czechCollator().compare(toQString(a), toQString(b)) < 0;
}

void sortCzech(std::vector<std::string>& texts) {
    std::stable_sort(texts.begin(), texts.end(), czechLess);
}

bool sameTextIgnoringCase(std::string_view a, std::string_view b) {
    // Compares characters without the collator's Czech rules.
    return toQString(a).compare(toQString(b), Qt::CaseInsensitive) == 0;
}
