/*
 * Keeps one shared set of handlers, built at the first call.
 */
#include "flow/ZaznamZkouseni.h"

ZaznamZkouseni& Zaznam() {
    static ZaznamZkouseni zaznam;
    return zaznam;
}
