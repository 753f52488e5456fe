/*
 * Holds the one screen table, built on the first call.
 */
#include "battle/StageScreens.h"

StageScreens& StageScreens::Current() {
    static StageScreens screens;
    return screens;
}
