// Scene 0, the start-up screen: the app version, a loading bar and a line telling the player how far the
// sign-in has come. It waits for the game-server client to fill the player record, shows "signed in" and
// "data loaded" for a second each and loads the hub. Each frame it reads the client's state and shows what
// it calls for: the go-to-store popup of a newer app version (over this screen while it is up; the loading
// goes on), the log viewer and the guest-delete button of developer mode. A failed sign-in or load shows its
// line in place of the waiting line while the client tries again; the player can always quit. What trying
// again cannot mend (a damaged or full storage file, a row the game cannot read) stays as the line, naming
// the file or column. When the account kept on this device could not be restored, a popup says so before a
// new one is made.
#pragma once

#include <string>

#include "core/MonoSingleton.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Label;
class Slider;
class Transform;
}  // namespace engine

class BackEndManager;

class LoadingScene : public MonoSingleton<LoadingScene> {
public:
    engine::Ref<engine::Slider> Slider_LoadingBar;
    engine::Ref<engine::Label> Label_Loading;
    engine::Ref<engine::Label> Label_Version;
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<engine::GameObject> Character;
    float stepDelay = 1.0f;
    bool isDataLoaded = false;
    engine::Ref<engine::GameObject> GoStorePopup;
    engine::Ref<engine::Button> Button_GoStore;
    std::string storeUrl;
    engine::Ref<engine::GameObject> Reporter;
    engine::Ref<engine::GameObject> GuestDelete;
    engine::Ref<BackEndManager> backEndManager;
    // The lost-account popup and its button, which lets the sign-in make a new account.
    engine::Ref<engine::GameObject> AccountLostPopup;
    engine::Ref<engine::Button> Button_NewAccount;
    // The notice of what the start got past with the device's database (replaced when damaged, or not
    // writable); the hub loads once the player has read it.
    engine::Ref<engine::GameObject> DeviceNoticePopup;
    engine::Ref<engine::Label> Label_DeviceNotice;
    engine::Ref<engine::Button> Button_DeviceNoticeOk;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OpenStoreLink();
    // Builds the whole screen (canvas, bar, labels, popup, developer tools) as the scene builder does.
    static LoadingScene* BuildScene();

private:
    engine::Routine LoadingRoutine();
    void ShowLoading(const std::string& term);
    void ShowServerState();
    void ShowWaitingLine();
    void ShowAccountLost();
    static void BuildAccountLostPopup(engine::Transform* top, LoadingScene* scene);
    static void BuildDeviceNoticePopup(engine::Transform* top, LoadingScene* scene);
    void ShowDeviceNotice();

    bool storePopupShown_ = false;
    bool developerToolsShown_ = false;
    bool accountLostAnswered_ = false;
    bool deviceNoticeShown_ = false;
};
