/*
 * Builds two full-screen panels once, both hidden, and from then on makes them match what the ad
 * network and the store report. State comes in through Update, which reads both each frame and
 * sets visibility and texts; presses go out through the button handlers, which call the showing ad
 * or the store. A handler never touches a panel itself: the panel disappears when a later Update
 * finds no ad showing or no purchase pending. Handlers and Update look up the current Platform
 * each time they run, so none of them holds on to one that has gone.
 */
#include "platform/PlatformOverlay.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "platform/Platform.h"
#include "platform/RewardedAd.h"

using namespace engine;

namespace platform {

namespace {

constexpr int kOverlayOrder = 30000;

// Anchors on the parent's opposite corners with zero offsets make the rect cover the whole parent
// and follow its size.
RectTransform* FullScreen(Transform* parent, const std::string& name) {
    RectTransform* r = UiFactory::CreateRect(parent, name, {Renderer::kCanvasWidth, Renderer::kCanvasHeight});
    r->SetAnchors({0, 0}, {1, 1});
    r->SetOffsets({0, 0}, {0, 0});
    return r;
}

}  // namespace

// The component sits on the canvas root and the panels are children of it, so hiding a panel
// leaves the root active and Update able to show it again.
PlatformOverlay* PlatformOverlay::Create() {
    Canvas* canvas = UiFactory::CreateCanvas("PlatformOverlay", kOverlayOrder);
    GameObject* root = canvas->gameObject();
    DontDestroyOnLoad(root);
    auto* overlay = root->AddComponent<PlatformOverlay>();
    Transform* rootTransform = &root->transform();

    // The video: an opaque screen that swallows every touch, its countdown, and a close button.
    RectTransform* ad = FullScreen(rootTransform, "AdOverlay");
    overlay->adPanel = ad->gameObject();
    UiFactory::CreateBackdrop(&ad->transform(), "Video", Color::FromRGB(0x0B0F1A));
    Label* title = UiFactory::CreateLabel(&ad->transform(), "Label_AdTitle", "Rewarded video", Theme::kTextHeadline,
                                          Theme::text, Alignment::MiddleCenter, {640, 90});
    title->rectTransform()->SetAnchoredPosition({0, -120});
    overlay->adCountdown = UiFactory::CreateLabel(&ad->transform(), "Label_AdCountdown", "", Theme::kTextLarge,
                                                  Theme::accent, Alignment::MiddleCenter, {640, 70});
    overlay->adCountdown->rectTransform()->SetAnchoredPosition({0, 0});
    overlay->adClose = UiFactory::CreateTextButton(&ad->transform(), "Button_AdClose", "Close", {240, 96},
                                                   Theme::panelLight, [] {
                                                       if (!Platform::HasCurrent()) return;
                                                       // The ad is looked up at the press, since the one on
                                                       // screen differs from viewing to viewing. Close
                                                       // itself refuses while the countdown runs, so an
                                                       // early press has no effect.
                                                       if (RewardedAd* showing = Platform::Current().ads().ShowingAd())
                                                           showing->Close();
                                                   });
    RectTransform* close = overlay->adClose->gameObject()->GetComponent<RectTransform>();
    // Both anchors lie on the same corner, so the button keeps its size and its distance from that
    // corner on any screen shape.
    close->SetAnchors({1, 0}, {1, 0});
    close->SetAnchoredPosition({-150, 100});
    overlay->adPanel->SetActive(false);

    // The store's confirmation.
    RectTransform* store = FullScreen(rootTransform, "StoreOverlay");
    overlay->storePanel = store->gameObject();
    UiFactory::CreateBackdrop(&store->transform(), "Backdrop");
    Image* panel = UiFactory::CreatePanel(&store->transform(), "Panel", {600, 460});
    Transform* p = &panel->gameObject()->transform();
    Label* heading = UiFactory::CreateLabel(p, "Label_Title", "Confirm purchase", Theme::kTextTitle, Theme::text,
                                            Alignment::MiddleCenter, {540, 70});
    heading->rectTransform()->SetAnchoredPosition({0, -150});
    overlay->storeProduct = UiFactory::CreateLabel(p, "Label_Product", "", Theme::kTextBody, Theme::text,
                                                   Alignment::MiddleCenter, {540, 120});
    overlay->storeProduct->rectTransform()->SetAnchoredPosition({0, -30});
    overlay->storeBuy = UiFactory::CreateTextButton(p, "Button_Buy", "Buy", {230, 96}, Theme::confirm, [] {
        if (Platform::HasCurrent()) Platform::Current().store().Confirm();
    });
    overlay->storeBuy->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({130, 140});
    overlay->storeCancel = UiFactory::CreateTextButton(p, "Button_Cancel", "Cancel", {230, 96}, Theme::danger, [] {
        if (Platform::HasCurrent()) Platform::Current().store().Cancel();
    });
    overlay->storeCancel->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({-130, 140});
    overlay->storePanel->SetActive(false);
    return overlay;
}

void PlatformOverlay::Update() {
    if (!Platform::HasCurrent()) return;
    if (!adPanel || !adCountdown || !adClose || !storePanel || !storeProduct) return;
    Platform& platform = Platform::Current();

    // A window has a viewer who closes the ad; without one the ad ends by itself.
    Renderer* renderer = Renderer::Active();
    // Set on each frame, before the ad is read, so a renderer that appears or goes is taken into
    // account. No renderer or a headless one gives true; a renderer with a window gives false.
    platform.ads().SetAutoClose(!(renderer && !renderer->headless()));

    RewardedAd* ad = platform.ads().ShowingAd();
    // SetActive is called only on a change, not on each frame of a viewing.
    if (adPanel->activeSelf() != (ad != nullptr)) adPanel->SetActive(ad != nullptr);
    if (ad) {
        // Rounded up so that the text never promises the reward early: 4.2 s left shows 5, 0.3 s
        // shows 1. "Reward earned" appears only at zero or below, the same condition under which
        // CanClose lets the viewer out.
        int seconds = int(std::ceil(ad->RemainingSeconds()));
        adCountdown->SetText(seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned");
        // Also hides a button left visible by the previous ad, as a new countdown makes CanClose
        // false again.
        if (adClose->gameObject()->activeSelf() != ad->CanClose()) adClose->gameObject()->SetActive(ad->CanClose());
    }

    auto pending = platform.store().PendingProduct();
    if (storePanel->activeSelf() != pending.has_value()) storePanel->SetActive(pending.has_value());
    if (pending) {
        auto product = platform.store().Product(*pending);
        // A product the store cannot look up is shown by its bare id, so the player still sees
        // what is being confirmed.
        storeProduct->SetText(product ? product->title + "\n" + product->price : *pending);
    }
}

}  // namespace platform
