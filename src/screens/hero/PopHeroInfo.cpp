#include "screens/hero/PopHeroInfo.h"

#include "engine/ui/Widget.h"
#include "state/PersistData.h"

void PopHeroInfo::SetUIHeroName() {
    if (engine::Label* label = lb_heroName.Get()) label->text = GX::pd->heroName;
}

void PopHeroInfo::OnShow() {
    PopSubBase::OnShow();
    SetUIHeroName();
}
