/*
 * Drives the single-currency view: OpenUI activates it and hands over to SetData, which plays the
 * sound, draws the amount and restarts the tween, until OnClickOk closes it and moves the package
 * queue on.
 */
#include "screens/shop/ShopViewers.h"

#include "data/GameData.h"
#include "data/TextFormat.h"
#include "engine/ComponentType.h"
#include "screens/equipment/EquipIcon.h"
#include "screens/shop/PopPackage.h"
#include "screens/shop/ShopWidgets.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/MoneyView.h"
#include "engine/audio/Audio.h"
#include "engine/ui/WidgetTweens.h"

void PopMoneyView::OpenUI(const std::string& moneyType, std::int64_t amount) {
    Owner().SetActive(true);
    SetData(moneyType, amount);
}

void PopMoneyView::SetData(const std::string& moneyType, std::int64_t amount) {
    if (!audioClip.empty()) engine::Audio::Of(GetEngine()).PlayOneShot(audioClip, GX::pd->sfxVolume);
    if (auto* view = moneyView.Get()) view->SetData(moneyType, amount);
    PlayTween();
}

void PopMoneyView::PlayTween() {
    if (auto* tween = tweenScale.Get()) {
        // Rewound first, so that a view shown again plays its scale from the start.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void PopMoneyView::OnClickOk() {
    // Closing comes first: if the next result uses this same view, a later Close would hide it
    // again.
    Close();
    if (auto* queue = package.Get(); queue && queue->IsNextResult()) queue->ShowUIResult();
}

void PopMoneyView::DeclareMethods(engine::MethodTable& m) {
    PopSubBase::DeclareMethods(m);
    m.Add("OnClickOk", &PopMoneyView::OnClickOk);
}
