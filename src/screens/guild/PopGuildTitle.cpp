/*
 * Passes the building and redrawing of the guild titles on to the TitleController found on
 * objTitleControll; without that object or component no list is touched.
 */
#include "screens/guild/PopGuildTitle.h"

#include "engine/GameObject.h"
#include "screens/hero/TitleController.h"

TitleController* PopGuildTitle::List() const {
    engine::GameObject* list = objTitleControll.Get();
    return list ? list->GetComponent<TitleController>() : nullptr;
}

void PopGuildTitle::Make() {
    if (made) return;
    made = true;
    if (TitleController* list = List()) list->Make("guild");
}

void PopGuildTitle::InitGuildTitle() {
    if (TitleController* list = List()) list->InitTitleController();
}
