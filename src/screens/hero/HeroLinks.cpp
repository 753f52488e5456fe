/*
 * Holds the one table of hero links, built on first use.
 */
#include "screens/hero/HeroLinks.h"

HeroLinks& HeroLinks::Current() {
    static HeroLinks links;
    return links;
}
