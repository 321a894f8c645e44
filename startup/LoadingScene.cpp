/*
 * Runs the start-up screen along two paths that share the client's state. LoadingRoutine is a
 * coroutine that polls for the sign-in, steps through the status lines and then loads the next
 * scene, while Update raises popups and eases the bar every frame. They meet in isDataLoaded,
 * which the routine sets and Update reads for the bar's speed, and in the device notice popup,
 * which Update opens and the routine waits on. BuildScene creates the widgets and wires them into
 * the component, which must be done before Start and Update use them. Widgets and the client are
 * reached through Refs that are checked for null before use.
 */
#include "startup/LoadingScene.h"

#include <algorithm>

#include "common/PopupCard.h"
#include "core/LocManager.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"
#include "platform/Device.h"
#include "platform/LogViewer.h"
#include "platform/Platform.h"
#include "services/BackEndManager.h"

using namespace engine;

void LoadingScene::Awake() {
    backEndManager = BackEndManager::Instance();
    // Platform::Current() is asked for only once a platform is known to exist; without one,
    // storeUrl keeps its default value.
    if (platform::Platform::HasCurrent()) storeUrl = platform::Platform::Current().settings().storeUrl;
}

void LoadingScene::Start() {
    if (Label* version = Label_Version.Get())
        version->SetText(Format(LocManager::Instance()->Translate("scene_loading_version"),
                                platform::Device::AppVersion()));
    // The routine gives control back at each co_await, so Update keeps drawing the bar and popups
    // while it waits.
    StartRoutine(LoadingRoutine());
    // The trigger name has to match the "*" to "loading" transition that BuildScene adds to this
    // animator.
    if (Animator* a = playerAnimator.Get()) a->SetTrigger("loading");
    if (Slider* bar = Slider_LoadingBar.Get()) bar->SetValue(0);
}

// `term` is a translation key, not display text. Lines that carry a detail go through
// ShowWaitingLine instead, because nothing is formatted in here.
void LoadingScene::ShowLoading(const std::string& term) {
    if (Label* l = Label_Loading.Get()) l->SetText(LocManager::Instance()->Translate(term));
}

// Goes strictly forward: sign-in, two status lines of stepDelay seconds each, the device notice,
// then the scene change. With stepDelay at 1, the next scene loads no sooner than two seconds
// after the loop sees the sign-in.
Routine LoadingScene::LoadingRoutine() {
    while (true) {
        // The Ref is resolved again on each pass, so a client that is missing now can neither
        // crash the loop nor end it.
        BackEndManager* server = backEndManager.Get();
        if (server && server->isLoginSuccess) break;
        // Redrawn on each pass, so a failure that appears or clears in the client shows up here
        // within about half a second.
        ShowWaitingLine();
        co_await WaitSeconds(0.5);
    }
    ShowLoading("scene_loading_loginsuccess");
    co_await WaitSeconds(stepDelay);
    // From here Update closes the bar's remaining gap at the faster rate, so the bar looks full
    // before the scene changes.
    isDataLoaded = true;
    ShowLoading("scene_loading_dataloadsuccess");
    co_await WaitSeconds(stepDelay);
    // The notice about the device's database is read before the hub takes the screen.
    while (DeviceNoticePopup.Get() && DeviceNoticePopup->activeSelf()) co_await WaitSeconds(0.1);
    // A newer app version does not hold the loading back: its popup stays over this screen until the hub
    // loads.
    SceneManager::LoadScene(1);
}

// What the client has found out is shown here, never switched on by the client itself: the go-to-store
// popup of a newer app version (the character steps aside) and the developer tools.
void LoadingScene::ShowServerState() {
    BackEndManager* server = backEndManager.Get();
    if (!server) return;
    // The flag makes this a one-time action: isUpdateRequired may stay true for the rest of the
    // screen, and without the flag the popup would be forced open again every frame.
    if (server->isUpdateRequired && !storePopupShown_) {
        storePopupShown_ = true;
        if (GameObject* popup = GoStorePopup.Get()) popup->SetActive(true);
        if (GameObject* character = Character.Get()) character->SetActive(false);
    }
    // Checked every frame rather than once in Start, because the client may learn of developer
    // mode only after this screen is up.
    if (server->isDeveloperMode && !developerToolsShown_) {
        developerToolsShown_ = true;
        if (GameObject* reporter = Reporter.Get()) reporter->SetActive(true);
        if (GameObject* guestDelete = GuestDelete.Get()) guestDelete->SetActive(true);
    }
}

// While the client retries a failed step, or has stopped on one it cannot mend, its failure line (with the
// file or column it names) stands in for the waiting line.
void LoadingScene::ShowWaitingLine() {
    BackEndManager* server = backEndManager.Get();
    Label* l = Label_Loading.Get();
    if (!l) return;
    // An empty failureTerm means that no failure is being reported. A missing client counts as
    // still waiting too.
    if (!server || server->failureTerm.empty()) {
        ShowLoading("scene_loading_loginnow");
        return;
    }
    // failureTerm is a translation key whose text is a format string, and failureDetail fills its
    // placeholder.
    l->SetText(Format(LocManager::Instance()->Translate(server->failureTerm), server->failureDetail));
}

// The account kept on this device is gone: the popup stays until the player agrees to a new account.
void LoadingScene::ShowAccountLost() {
    BackEndManager* server = backEndManager.Get();
    GameObject* popup = AccountLostPopup.Get();
    // Only the popup's button sets accountLostAnswered_. Until then, a popup that gets hidden some
    // other way is opened again on the next frame.
    if (!server || !popup || accountLostAnswered_) return;
    if (server->isAccountLost && !popup->activeSelf()) popup->SetActive(true);
}

// Once per start: what went with a damaged device database, or that it cannot be written.
void LoadingScene::ShowDeviceNotice() {
    BackEndManager* server = backEndManager.Get();
    GameObject* popup = DeviceNoticePopup.Get();
    // The shown flag is set only after these checks pass, so a notice that the client reports some
    // frames late is still shown. Once one has been shown, a later term is ignored.
    if (!server || !popup || deviceNoticeShown_ || server->deviceNoticeTerm.empty()) return;
    deviceNoticeShown_ = true;
    if (Label* l = Label_DeviceNotice.Get())
        l->SetText(
            Format(LocManager::Instance()->Translate(server->deviceNoticeTerm), server->deviceNoticeDetail));
    popup->SetActive(true);
}

// The popup checks come before the bar's early return, so a missing slider does not silence them.
void LoadingScene::Update() {
    ShowServerState();
    ShowAccountLost();
    ShowDeviceNotice();
    Slider* bar = Slider_LoadingBar.Get();
    if (!bar) return;
    BackEndManager* server = backEndManager.Get();
    bool signedIn = server && server->isLoginSuccess;
    float dt = Time::deltaTime();
    // The bar creeps towards the halfway mark until the sign-in succeeds, and only then heads for
    // full.
    float target = signedIn ? 1.0f : 0.5f;
    // The share of the remaining gap closed per second: 1 before sign-in, 1.5 after it, 10 once
    // isDataLoaded is set. A bar at 0.5 when the sign-in succeeds stands near 0.89 one second
    // later, and the last rate closes the rest.
    float t = !signedIn ? dt : (isDataLoaded ? dt * 10 : dt * 1.5f);
    // At rate 10, a frame longer than 0.1 s would overshoot. With dt 0.2, t would be 2 and a bar
    // at 0.6 would jump to 1.4; capped at 1, it lands on the target.
    t = std::min(t, 1.0f);
    // Moves by a fraction of the gap, so the steps shrink near the target. From 0 towards 0.5 with
    // dt 0.02, the first step adds 0.01.
    bar->SetValue(bar->value() + (target - bar->value()) * t);
}

void LoadingScene::OpenStoreLink() {
    platform::Device::OpenUrl(storeUrl);
}

// Creates the widgets first and the LoadingScene component after them, then fills in its
// references and listeners. Callers get the component back, already wired.
LoadingScene* LoadingScene::BuildScene() {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    Transform* top = &canvas->transform();
    UiFactory::CreateImage(top, "Background", {720, 1280}, Palette::background);

    Label* title = UiFactory::CreateLabel(top, "Title", "FOGRUNNER", Theme::kTextDisplay, Palette::gold);
    title->weight = FontWeight::ExtraBold;
    title->GetComponent<RectTransform>()->SetAnchoredPosition({0, -360});

    // The character on the loading screen: the game's emblem, the runner in its circle of light, which
    // bobs while the game loads.
    GameObject* character = GameObject::Create("Character", top);
    auto* characterRect = character->AddComponent<RectTransform>();
    characterRect->sizeDelta = {300, 300};
    characterRect->SetAnchoredPosition({0, -20});
    auto* body = character->AddComponent<Image>();
    body->sprite = ResourceManager::Load("UiIcon/logo");
    body->color = Color::White();
    body->raycastTarget = false;
    auto* animator = character->AddComponent<Animator>();
    // The first state added is the one the animator starts in, so the emblem bobs gently until
    // Start fires the trigger.
    animator->AddState("idle", Animator::Bob(6, 1.5f));
    animator->AddState("loading", Animator::Bob(12, 0.8f));
    // "*" matches whatever state is current, so the trigger works without naming "idle".
    animator->AddTransition("*", "loading", "loading");

    Slider* bar = UiFactory::CreateSlider(top, "Slider_LoadingBar", {560, 36}, Palette::gold);
    bar->GetComponent<RectTransform>()->SetAnchoredPosition({0, 330});
    Label* loading = UiFactory::CreateLabel(top, "Label_Loading", "", Theme::kTextBody, Palette::text,
                                            Alignment::MiddleCenter, {640, 130});
    loading->GetComponent<RectTransform>()->SetAnchoredPosition({0, 430});
    Label* version = UiFactory::CreateLabel(top, "Label_Version", "", Theme::kTextSmall, Palette::textMuted);
    version->GetComponent<RectTransform>()->SetAnchoredPosition({0, 580});

    // The go-to-store popup, hidden until a newer version is announced.
    PopupCard store = PopupCard::Create(top, "GoStorePopup", {600, 420}, PopupCard::Backdrop::Blocks);
    GameObject* popup = store.root;
    Label* message = UiFactory::CreateLabel(store.panel(), "Label_Message", "", Theme::kTextLarge,
                                            Palette::text, Alignment::MiddleCenter, {540, 200});
    message->GetComponent<RectTransform>()->SetAnchoredPosition({0, -60});
    Button* goStore = UiFactory::CreateTextButton(store.panel(), "Button_GoStore", "", {320, 96});
    goStore->GetComponent<RectTransform>()->SetAnchoredPosition({0, 120});
    // Hidden from the start; ShowServerState is what turns it on.
    popup->SetActive(false);

    // Developer tools, shown only on the developer's device.
    platform::LogViewer* reporter = platform::LogViewer::Create(top, "Reporter", {680, 360});
    reporter->GetComponent<RectTransform>()->SetAnchoredPosition({0, -300});
    Button* guestDelete =
        UiFactory::CreateTextButton(top, "GuestDelete", "Guest Delete", {240, 88}, Palette::danger);
    guestDelete->GetComponent<RectTransform>()->SetAnchoredPosition({220, -560});
    guestDelete->gameObject()->SetActive(false);

    GameObject* sceneObject = GameObject::Create("LoadingScene");
    auto* scene = sceneObject->AddComponent<LoadingScene>();
    scene->Slider_LoadingBar = bar;
    scene->Label_Loading = loading;
    scene->Label_Version = version;
    scene->playerAnimator = animator;
    scene->Character = character;
    scene->GoStorePopup = popup;
    scene->Button_GoStore = goStore;
    scene->Reporter = reporter->gameObject();
    scene->GuestDelete = guestDelete->gameObject();
    LocManager* loc = LocManager::Instance();
    message->SetText(loc->Translate("popup_update_message"));
    // The popup is already inactive at this point, so the search is told to include inactive
    // children.
    if (Label* l = goStore->gameObject()->GetComponentInChildren<Label>(true))
        l->SetText(loc->Translate("popup_update_button"));
    // The listener holds a Ref instead of the raw pointer and checks it on each click, as the
    // button might outlive the component.
    Ref<LoadingScene> self(scene);
    goStore->onClick.AddListener([self] {
        if (LoadingScene* s = self.Get()) s->OpenStoreLink();
    });
    BuildAccountLostPopup(top, scene);
    BuildDeviceNoticePopup(top, scene);
    // Copies the reference as it stands now, so Awake must already have set backEndManager; a
    // later change to the field would not reach this listener.
    Ref<BackEndManager> server(scene->backEndManager);
    guestDelete->onClick.AddListener([server] {
        if (BackEndManager* s = server.Get()) s->DeleteGuestAccount_T();
    });
    return scene;
}

// Leaves the popup hidden and hands it to the scene; ShowAccountLost decides when it opens.
void LoadingScene::BuildAccountLostPopup(Transform* top, LoadingScene* scene) {
    PopupCard card = PopupCard::Create(top, "AccountLostPopup", {620, 520}, PopupCard::Backdrop::Blocks);
    GameObject* popup = card.root;
    LocManager* loc = LocManager::Instance();
    Label* message =
        UiFactory::CreateLabel(card.panel(), "Label_Message", loc->Translate("warning_accountlost"),
                               Theme::kTextBody, Palette::text, Alignment::MiddleCenter, {560, 300});
    message->GetComponent<RectTransform>()->SetAnchoredPosition({0, -80});
    Button* button = UiFactory::CreateTextButton(card.panel(), "Button_NewAccount",
                                                 loc->Translate("scene_loading_newaccount"), {400, 96});
    button->GetComponent<RectTransform>()->SetAnchoredPosition({0, 160});
    popup->SetActive(false);
    scene->AccountLostPopup = popup;
    scene->Button_NewAccount = button;
    Ref<LoadingScene> self(scene);
    button->onClick.AddListener([self] {
        LoadingScene* s = self.Get();
        if (!s) return;
        // Set before the popup is hidden: isAccountLost may still be true on the next frame, and
        // ShowAccountLost would then open the popup again over the player's answer.
        s->accountLostAnswered_ = true;
        if (GameObject* p = s->AccountLostPopup.Get()) p->SetActive(false);
        if (BackEndManager* server = s->backEndManager.Get()) server->ContinueWithNewAccount();
    });
}

// The message starts empty because its text depends on what the client reports; ShowDeviceNotice
// fills it just before opening the popup.
void LoadingScene::BuildDeviceNoticePopup(Transform* top, LoadingScene* scene) {
    PopupCard card = PopupCard::Create(top, "DeviceNoticePopup", {640, 620}, PopupCard::Backdrop::Blocks);
    Label* message = UiFactory::CreateLabel(card.panel(), "Label_Message", "", Theme::kTextBody,
                                            Palette::text, Alignment::MiddleCenter, {580, 420});
    message->GetComponent<RectTransform>()->SetAnchoredPosition({0, -90});
    Button* ok = UiFactory::CreateTextButton(card.panel(), "Button_DeviceNoticeOk",
                                             LocManager::Instance()->Translate("word_confirm"), {320, 96});
    ok->GetComponent<RectTransform>()->SetAnchoredPosition({0, 210});
    card.root->SetActive(false);
    scene->DeviceNoticePopup = card.root;
    scene->Label_DeviceNotice = message;
    scene->Button_DeviceNoticeOk = ok;
    // LoadingRoutine holds the scene change for as long as this popup's root is active, so this
    // button is what lets the loading go on.
    ok->onClick.AddListener(card.hide);
}
