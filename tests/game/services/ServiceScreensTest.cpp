#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/ArtifactSlot.h"
#include "common/RewardSlot.h"
#include "common/SplashMessage_Outgame.h"
#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/ResourceManager.h"
#include "core/UserData.h"
#include "engine/core/Input.h"
#include "engine/core/SdlEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/DeviceStore.h"
#include "engine/util/Format.h"
#include "engine/util/Utf8.h"
#include "hub/MainScene.h"
#include "hub/RewardFrame.h"
#include "hub/RewardFrame_Small.h"
#include "platform/BackendClient.h"
#include "platform/Platform.h"
#include "platform/Store.h"
#include "services/BackEndManager.h"
#include "services/screens/NameInputField.h"
#include "services/screens/NickNamePopup.h"
#include "services/screens/PurchaseConfirmPopup.h"
#include "services/screens/RankingListSlot.h"
#include "services/screens/RankingPopup.h"
#include "services/screens/ShopPopup.h"
#include "tests/game/GameHarness.h"
#include "tests/game/HubTestSupport.h"
#include "tests/platform/BackendTestSupport.h"

using namespace engine;

namespace {

BackEndManager* Server() {
    return BackEndManager::Instance();
}

// The text of the newest large splash message on the hub's canvas; empty when there is none.
std::string LastSplash() {
    MainScene* hub = Hub();
    if (!hub || !hub->Canvas) return "";
    auto children = hub->Canvas->transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* m = (*it)->gameObject()->GetComponent<SplashMessage_Outgame>())
            if ((*it)->gameObject()->name == "SplashMessage_Outgame_Large(Clone)" && m->Message)
                return m->Message->text;
    return "";
}

template <typename T>
T* Find(const std::string& name) {
    GameObject* go = FindGameObject(name);
    return go ? go->GetComponent<T>() : nullptr;
}

std::vector<RankingListSlot*> Rows(const Ref<GameObject>& parent) {
    std::vector<RankingListSlot*> out;
    if (!parent) return out;
    for (Transform* child : parent->transform().children())
        if (auto* s = child->gameObject()->GetComponent<RankingListSlot>()) out.push_back(s);
    return out;
}

bool Active(const Ref<Image>& image) {
    return image && image->gameObject()->activeSelf();
}

// Types a name into the open nickname popup and confirms it; true once the popup is gone.
bool ChooseNickname(GameHarness& game, const std::string& name) {
    auto* popup = Find<NickNamePopup>("NickNamePopup(Clone)");
    if (!popup) {
        Hub()->ShowNickNamePopup();
        game.Frames(1);
        popup = Find<NickNamePopup>("NickNamePopup(Clone)");
    }
    if (!popup) return false;
    popup->NameInput->SetText(name);
    popup->NamingConfirm();
    return game.StepUntil([] { return FindGameObject("NickNamePopup(Clone)") == nullptr; }, 2);
}

// What a screen shows that does not fit: every active label whose text, as drawn (shrunk or cut where
// the label allows it), is wider or taller than its box, and every pair of active buttons whose boxes
// overlap (a button inside another, and the backdrop behind a popup, aside).
std::vector<std::string> LayoutFaults(GameObject* root) {
    std::vector<std::string> out;
    if (!root) return {"no screen"};
    for (Label* l : root->GetComponentsInChildren<Label>()) {
        if (l->text.empty() || !l->gameObject()->activeInHierarchy()) continue;
        const Rect box = l->rectTransform()->rect();
        float w = 0, h = 0;
        for (const auto& line : l->ShownLines()) {
            w = std::max(w, line.size.x * l->FitScale());
            h += line.size.y * l->FitScale() * l->lineSpacing;
        }
        if (w > box.w + 1 || h > box.h + 1)
            out.push_back(l->gameObject()->name + " '" + l->text + "' is " + std::to_string(int(w)) + "x" +
                          std::to_string(int(h)) + " in a box of " + std::to_string(int(box.w)) + "x" +
                          std::to_string(int(box.h)));
    }
    std::vector<Button*> buttons;
    for (Button* b : root->GetComponentsInChildren<Button>())
        if (b->gameObject()->activeInHierarchy() && b->gameObject()->name != "Backdrop") buttons.push_back(b);
    auto inside = [](Transform* t, Transform* ancestor) {
        for (; t; t = t->parent())
            if (t == ancestor) return true;
        return false;
    };
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            Transform* a = &buttons[i]->transform();
            Transform* b = &buttons[j]->transform();
            if (inside(a, b) || inside(b, a)) continue;
            const Rect ra = buttons[i]->GetComponent<RectTransform>()->GetWorldRect();
            const Rect rb = buttons[j]->GetComponent<RectTransform>()->GetWorldRect();
            const float dx = std::min(ra.x + ra.w, rb.x + rb.w) - std::max(ra.x, rb.x);
            const float dy = std::min(ra.y + ra.h, rb.y + rb.h) - std::max(ra.y, rb.y);
            if (dx > 0.5f && dy > 0.5f)
                out.push_back(a->gameObject()->name + " overlaps " + b->gameObject()->name);
        }
    return out;
}

ShopPopup* OpenShop(GameHarness& game);

// A game whose stored language is `language` from its first frame.
std::unique_ptr<GameHarness> GameIn(const std::string& language) {
    auto game = std::make_unique<GameHarness>(false);
    DeviceStore::SetString("Language", language);
    game->Start();
    LocManager::Instance()->SetLanguageChange(language);
    return game;
}

}  // namespace

TEST(RankingScreen, WithoutANicknameTheNicknamePopupOpensAndOnceSetTheRankingShowsThePlayer) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    User()->maxStage = 4;
    Hub()->ShowRankingPopup();
    game.Frames(1);
    EXPECT_EQ(FindGameObject("RankingPopup(Clone)"), nullptr);
    ASSERT_NE(FindGameObject("NickNamePopup(Clone)"), nullptr);

    ASSERT_TRUE(ChooseNickname(game, "Runner7"));
    EXPECT_EQ(LastSplash(), T("popup_nickname_complete"));
    EXPECT_EQ(Server()->nickName, "Runner7");
    EXPECT_EQ(User()->nickName, "Runner7");
    game.Frames(10);  // the row save and the score update go out
    EXPECT_EQ(OwnRow()["NickName"]["S"], "Runner7");

    Hub()->ShowRankingPopup();
    game.Frames(2);
    auto* ranking = Find<RankingPopup>("RankingPopup(Clone)");
    ASSERT_NE(ranking, nullptr);
    auto top = Rows(ranking->RankingList);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0]->Label_Rank->text, "1");
    EXPECT_EQ(top[0]->Label_NickName->text, "Runner7");
    EXPECT_EQ(top[0]->Label_MaxStage->text, Format(T("popup_ranking_maxstage"), 4));
    EXPECT_TRUE(Active(top[0]->Image_GoldCrown));
    auto mine = Rows(ranking->MyRanking);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]->Label_Rank->text, "1");
    EXPECT_TRUE(Active(mine[0]->Image_MyCrown));
    EXPECT_FALSE(Active(mine[0]->Image_GoldCrown));
    ranking->gameObject()->SetActive(false);
    game.Frames(1);
    EXPECT_EQ(FindGameObject("RankingPopup(Clone)"), nullptr);
}

TEST(RankingScreen, APlayerWithoutAnEntryGetsADashAndAnEmptyList) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    Server()->nickName = "NotOnTheServer";  // named, but no score was ever sent
    Hub()->ShowRankingPopup();
    game.Frames(2);
    auto* ranking = Find<RankingPopup>("RankingPopup(Clone)");
    ASSERT_NE(ranking, nullptr);
    EXPECT_TRUE(Rows(ranking->RankingList).empty());
    auto mine = Rows(ranking->MyRanking);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]->Label_Rank->text, "-");
    EXPECT_EQ(mine[0]->Label_MaxStage->text, "-");
    EXPECT_EQ(mine[0]->Label_NickName->text, "NotOnTheServer");
}

// A crowd of ranked players made on the game's server beside the player: `count` accounts with the
// nicknames of `nameOf` and the highest stages of `stageOf`, best first.
void RankPlayers(GameHarness& game, int count, const std::function<std::string(int)>& nameOf,
                 const std::function<int(int)>& stageOf) {
    platform::BackendClient crowd(platform_test::OptionsFor(game.dir() + "/backend.sqlite3", nullptr));
    ASSERT_TRUE(crowd.Initialize(true).IsSuccess());
    for (int i = 0; i < count; ++i) {
        std::string row = platform_test::SignInWithRow(crowd, "crowd" + std::to_string(i));
        ASSERT_EQ(crowd.server().CreateNickname(crowd.gamerId(), nameOf(i)).statusCode(), 204) << nameOf(i);
        ASSERT_TRUE(crowd.server()
                        .UpdateRanking(crowd.gamerId(), Server()->rankingId, "User", row,
                                       platform::BackendParams().Add("MaxStage", stageOf(i)))
                        .IsSuccess());
    }
    crowd.Shutdown();
}

// 57 and 250 ranked players: the list holds every one up to 100 rows, in their places, with the gold,
// silver and bronze crowns on the first three and no crown further down; the player's own row carries
// its own crown and its place. A nickname of the full 16 characters fits its row beside the stage, in
// both languages.
TEST(RankingScreen, TheTopHundredWithTheThreeCrownsAndThePlayersOwnRow) {
    struct KoreanAfterwards {
        ~KoreanAfterwards() {
            LocManager::Instance() ? LocManager::Instance()->SetLanguageChange("ko") : void();
        }
    } restore;
    const std::string widest(16, 'W');
    const struct {
        const char* language;
        int others;  // ranked besides the player, who comes last
        size_t rows;
    } cases[] = {{"ko", 56, 57}, {"en", 249, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        auto game = GameIn(c.language);
        ASSERT_TRUE(ReachHub(*game));
        RankPlayers(
            *game, c.others, [&](int i) { return i == 0 ? widest : "Runner" + std::to_string(i); },
            [](int i) { return 300 - i; });
        User()->maxStage = 2;  // below every other player
        ASSERT_TRUE(ChooseNickname(*game, "Me"));
        game->Frames(10);
        Hub()->ShowRankingPopup();
        game->Frames(30);
        auto* ranking = Find<RankingPopup>("RankingPopup(Clone)");
        ASSERT_NE(ranking, nullptr);
        auto top = Rows(ranking->RankingList);
        ASSERT_EQ(top.size(), c.rows);
        for (size_t i = 0; i < top.size() && int(i) < c.others; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            EXPECT_EQ(top[i]->Label_Rank->text, std::to_string(i + 1));
            EXPECT_EQ(top[i]->Label_NickName->text, i == 0 ? widest : "Runner" + std::to_string(i));
            EXPECT_EQ(top[i]->Label_MaxStage->text, Format(T("popup_ranking_maxstage"), 300 - int(i)));
            EXPECT_EQ(Active(top[i]->Image_GoldCrown), i == 0);
            EXPECT_EQ(Active(top[i]->Image_SilverCrown), i == 1);
            EXPECT_EQ(Active(top[i]->Image_BronzeCrown), i == 2);
            EXPECT_FALSE(Active(top[i]->Image_MyCrown));
        }
        auto mine = Rows(ranking->MyRanking);
        ASSERT_EQ(mine.size(), 1u);
        EXPECT_EQ(mine[0]->Label_Rank->text, std::to_string(c.others + 1));
        if (size_t(c.others) < c.rows) {
            EXPECT_EQ(top.back()->Label_NickName->text, "Me");
        }
        EXPECT_EQ(mine[0]->Label_NickName->text, "Me");
        EXPECT_TRUE(Active(mine[0]->Image_MyCrown));
        for (const std::string& fault : LayoutFaults(ranking->gameObject())) ADD_FAILURE() << fault;
    }
}

struct NicknameCase {
    std::string name;
    std::string typed;
    std::string term;
};
void PrintTo(const NicknameCase& c, std::ostream* os) {
    *os << c.name;
}

class NicknameRefusal : public testing::TestWithParam<NicknameCase> {};

// Each refusal names its reason and leaves the popup open with the player still unnamed.
TEST_P(NicknameRefusal, KeepsThePopupOpenAndThePlayerUnnamed) {
    const NicknameCase& c = GetParam();
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    if (c.name == "Taken") {
        // Another account holds the name already.
        platform::BackendClient rival(platform_test::OptionsFor(game.dir() + "/backend.sqlite3", nullptr));
        ASSERT_TRUE(rival.Initialize(true).IsSuccess());
        platform_test::SignInWithRow(rival, "rival");
        bool answered = false;
        rival.CreateNicknameQueued("Taken", [&](const platform::BackendResult& r) {
            answered = true;
            EXPECT_TRUE(r.IsSuccess()) << r.ToString();
        });
        for (int i = 0; i < 100 && !answered; ++i) rival.Poll();
        ASSERT_TRUE(answered);
        rival.Shutdown();
    }
    Hub()->ShowNickNamePopup();
    game.Frames(1);
    auto* popup = Find<NickNamePopup>("NickNamePopup(Clone)");
    ASSERT_NE(popup, nullptr);
    const std::string recorded = User()->nickName;
    popup->NameInput->SetText(c.typed);
    popup->NamingConfirm();
    game.Frames(10);
    EXPECT_EQ(LastSplash(), T(c.term));
    EXPECT_NE(FindGameObject("NickNamePopup(Clone)"), nullptr);
    EXPECT_EQ(popup->NameInput->text, c.typed);
    EXPECT_EQ(Server()->nickName, Server()->defaultNickName);
    EXPECT_EQ(User()->nickName, recorded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NicknameRefusal,
    testing::Values(NicknameCase{"Taken", "Taken", "popup_nickname_bad"},
                    NicknameCase{"TooLong", "abcdefghijklmnopq", "popup_nickname_bad"},
                    NicknameCase{"Guest", "Guest", "popup_nickname_bad"},
                    NicknameCase{"Empty", "", "popup_nickname_bad"},
                    NicknameCase{"ControlCharacter", "ab\tc", "popup_nickname_invalidlang"},
                    NicknameCase{"Underscore", "a_b", "popup_nickname_invalidlang"},
                    NicknameCase{"Space", "a b", "popup_nickname_invalidlang"},
                    NicknameCase{"Korean", "\xEB\x9F\xAC\xEB\x84\x88", "popup_nickname_invalidlang"}),
    [](const testing::TestParamInfo<NicknameCase>& info) { return info.param.name; });

// Every label of the shop fits its box and no button covers another, on each tab, in both languages.
TEST(ShopScreen, EveryLabelFitsAndNoButtonCoversAnotherInBothLanguages) {
    struct KoreanAfterwards {
        ~KoreanAfterwards() {
            LocManager::Instance() ? LocManager::Instance()->SetLanguageChange("ko") : void();
        }
    } restore;
    for (const std::string language : {"ko", "en"}) {
        SCOPED_TRACE(language);
        auto game = GameIn(language);
        ASSERT_TRUE(ReachHub(*game));
        ASSERT_EQ(T("menu_shop"), language == "en" ? "Shop" : "\xEC\x83\x81\xEC\xA0\x90");
        ShopPopup* shop = OpenShop(*game);
        ASSERT_NE(shop, nullptr);
        for (auto show :
             {&ShopPopup::ShowNormalPanel, &ShopPopup::ShowGemPanel, &ShopPopup::ShowPackagePanel}) {
            (shop->*show)();
            game->Frames(30);
            for (const std::string& fault : LayoutFaults(shop->gameObject())) ADD_FAILURE() << fault;
        }
    }
}

namespace {

// One frame of what the window sends: each event goes through the engine's SDL path.
void Send(GameHarness& game, const std::vector<SDL_Event>& events) {
    for (const SDL_Event& ev : events) SdlEvents::Feed(game.engine(), ev);
    game.Frames(1);
}
SDL_Event Typed(const std::string& text) {
    SDL_Event ev{};
    ev.type = SDL_TEXTINPUT;
    std::copy(text.begin(), text.end(), ev.text.text);
    return ev;
}
SDL_Event Composing(const std::string& text) {
    SDL_Event ev{};
    ev.type = SDL_TEXTEDITING;
    std::copy(text.begin(), text.end(), ev.edit.text);
    return ev;
}
SDL_Event Key(SDL_Keycode key, bool down) {
    SDL_Event ev{};
    ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    ev.key.keysym.sym = key;
    return ev;
}

}  // namespace

// The field takes what the player types, in any script, as the window's text events bring it: a Korean
// name composed syllable by syllable through the input method, then refused by the character check with
// its message; Backspace takes whole characters away; the field holds a sane number of characters.
TEST(NicknameField, TakesTypedTextOfAnyScriptAndTheCheckRefusesItWithItsMessage) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    Hub()->ShowNickNamePopup();
    game.Frames(1);
    auto* popup = Find<NickNamePopup>("NickNamePopup(Clone)");
    ASSERT_NE(popup, nullptr);
    NameInputField* field = popup->NameInput.Get();
    EXPECT_FALSE(Input::IsTextInputActive());
    field->GetComponent<Button>()->onClick.Invoke();  // the touch on the field
    EXPECT_TRUE(Input::IsTextInputActive());

    // "러너": the input method shows ㄹ, 러, then commits 러 and composes 너.
    Send(game, {Composing("\xE3\x84\xB9")});
    EXPECT_EQ(field->text, "");
    EXPECT_EQ(field->Label_Text->text.rfind("\xE3\x84\xB9", 0), 0u) << "the composition shows in the field";
    Send(game, {Composing("\xEB\x9F\xAC")});
    Send(game, {Typed("\xEB\x9F\xAC"), Composing("\xEB\x84\x88")});
    EXPECT_EQ(field->text, "\xEB\x9F\xAC");
    Send(game, {Key(SDLK_BACKSPACE, true)});  // the input method's own: 너 loses its vowel
    Send(game, {Key(SDLK_BACKSPACE, false), Composing("\xE3\x84\xB4")});
    EXPECT_EQ(field->text, "\xEB\x9F\xAC");
    Send(game, {Typed("\xEB\x84\x88")});
    EXPECT_EQ(field->text, "\xEB\x9F\xAC\xEB\x84\x88");
    EXPECT_EQ(field->Label_Text->text.rfind("\xEB\x9F\xAC\xEB\x84\x88", 0), 0u);

    popup->NamingConfirm();
    game.Frames(2);
    EXPECT_EQ(LastSplash(), T("popup_nickname_invalidlang"));
    EXPECT_NE(FindGameObject("NickNamePopup(Clone)"), nullptr);
    EXPECT_EQ(Server()->nickName, Server()->defaultNickName);

    // Backspace outside a composition takes one whole character, never half of one.
    Send(game, {Key(SDLK_BACKSPACE, true)});
    Send(game, {Key(SDLK_BACKSPACE, false)});
    EXPECT_EQ(field->text, "\xEB\x9F\xAC");
    Send(game, {Key(SDLK_BACKSPACE, true)});
    Send(game, {Key(SDLK_BACKSPACE, false)});
    EXPECT_EQ(field->text, "");
    // Letters come as text, not as keys: one character each, with its capital as typed.
    Send(game, {Key(SDLK_r, true), Typed("R"), Typed("un_1")});
    EXPECT_EQ(field->text, "Run_1");
    popup->NamingConfirm();
    game.Frames(2);
    EXPECT_EQ(LastSplash(), T("popup_nickname_invalidlang"));
    Send(game, {Typed(std::string(30, 'x') + "\xEB\x9F\xAC")});  // 35 characters in all
    EXPECT_EQ(Utf8::Length(field->text), NameInputField::kMaxTypedLength);
    EXPECT_TRUE(Utf8::IsValid(field->text));

    // The popup closed lets go of the text input.
    FindGameObject("NickNamePopup(Clone)")->SetActive(false);
    EXPECT_FALSE(Input::IsTextInputActive());
}

// A name typed through the field in letters and digits is taken.
TEST(NicknameField, ANameTypedInLettersAndDigitsIsCreated) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    Hub()->ShowNickNamePopup();
    game.Frames(1);
    auto* popup = Find<NickNamePopup>("NickNamePopup(Clone)");
    ASSERT_NE(popup, nullptr);
    popup->NameInput->GetComponent<Button>()->onClick.Invoke();
    Send(game, {Typed("Fog"), Typed("Runner9")});
    popup->NamingConfirm();
    ASSERT_TRUE(game.StepUntil([] { return FindGameObject("NickNamePopup(Clone)") == nullptr; }, 2));
    EXPECT_EQ(Server()->nickName, "FogRunner9");
}

namespace {

ShopPopup* OpenShop(GameHarness& game) {
    Hub()->ShowShopPopup();
    game.Frames(2);
    return Hub()->ShopPopup ? Hub()->ShopPopup->GetComponent<ShopPopup>() : nullptr;
}

void PressBuy(GameHarness& game) {
    auto* confirm = Find<PurchaseConfirmPopup>("PurchaseConfirmPopup(Clone)");
    ASSERT_NE(confirm, nullptr);
    confirm->Button_Purchase->onClick.Invoke();
    game.Frames(1);
}

}  // namespace

TEST(ShopScreen, SplitsTheTableAndBuysGoldWithGemsOnlyWhenThereAreEnough) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    ShopPopup* shop = OpenShop(game);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->artifactChestList.size(), 2u);
    EXPECT_EQ(shop->goldList.size(), 3u);
    EXPECT_EQ(shop->actionPointList.size(), 2u);
    EXPECT_EQ(shop->gemList.size(), 3u);
    EXPECT_EQ(shop->Gold->transform().children().size(), 3u);
    EXPECT_TRUE(Hub()->SimpleTop->activeSelf());

    User()->gem = 19;
    const double gold = User()->gold;
    shop->PurchaseGold(2);  // ten units for 20 gems
    game.Frames(1);
    auto* confirm = Find<PurchaseConfirmPopup>("PurchaseConfirmPopup(Clone)");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Label_Price->text, "20");
    PressBuy(game);
    EXPECT_EQ(LastSplash(), T("warning_notenoughgem"));
    EXPECT_NE(FindGameObject("PurchaseConfirmPopup(Clone)"), nullptr);
    EXPECT_EQ(User()->gem, 19);

    User()->gem = 20;
    PressBuy(game);
    EXPECT_EQ(FindGameObject("PurchaseConfirmPopup(Clone)"), nullptr);
    EXPECT_EQ(User()->gem, 0);
    EXPECT_GT(User()->gold, gold);
    EXPECT_NE(FindGameObject("RewardFrame_Small(Clone)"), nullptr);
    game.Frames(10);
    nlohmann::json row = OwnRow();
    EXPECT_EQ(row["Gem"]["N"], "0");
    EXPECT_EQ(row["TotalGemSpent"]["N"], "20");
}

namespace {

// The artifact a reveal entry shows, or -1 when it shows none: an artifact slot names its row; a reward
// row shows the artifact's icon and name.
int ShownArtifact(GameObject* entry) {
    if (auto* slot = entry->GetComponent<ArtifactSlot>()) return slot->artifactIndex;
    auto* row = entry->GetComponent<RewardSlot>();
    ResourceManager* resources = ResourceManager::Instance();
    if (!row || !resources || !row->Image_Artifact || !row->Image_Artifact->activeSelf()) return -1;
    auto* icon = row->Image_Artifact->GetComponent<Image>();
    const auto& artifacts = DesignData::Instance()->tables()->artifactTable.dataArray;
    for (size_t i = 0; i < artifacts.size(); ++i)
        if (icon && icon->sprite == ResourceManager::At(resources->ArtifactIcon, int(i)) && row->Label_Name &&
            row->Label_Name->text == T("Artifact/" + artifacts[i].name))
            return int(i);
    return -2;  // an artifact entry, but not one of the table's
}

std::vector<GameObject*> RevealEntries() {
    std::vector<GameObject*> out;
    auto* frame = Find<RewardFrame>("RewardFrame(Clone)");
    if (!frame || !frame->RewardSlot) return out;
    for (Transform* child : frame->RewardSlot->transform().children())
        if (!child->gameObject()->IsDestroying()) out.push_back(child->gameObject());
    return out;
}

}  // namespace

// A chest of ten: the artifacts are in the inventory and the books at once, and the reveal then shows
// them one at a time, one entry per artifact in the order drawn, each showing that artifact.
TEST(ShopScreen, AChestRevealsItsArtifactsWhichAreInTheBooksAlready) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    ShopPopup* shop = OpenShop(game);
    ASSERT_NE(shop, nullptr);
    User()->gem = 300;
    const size_t owned = User()->artifact_Inventory.size();
    shop->PurchaseArtifactChest(1);  // ten artifacts for 300 gems
    game.Frames(1);
    PressBuy(game);
    ASSERT_EQ(User()->artifact_Inventory.size(), owned + 10);
    EXPECT_EQ(User()->gem, 0);
    const std::vector<int> drawn(User()->artifact_Inventory.begin() + static_cast<std::ptrdiff_t>(owned),
                                 User()->artifact_Inventory.end());
    for (int artifact : drawn) EXPECT_GE(User()->artifact_BookList[static_cast<size_t>(artifact)], 0);
    game.Frames(1);
    ASSERT_NE(FindGameObject("RewardFrame(Clone)"), nullptr);
    const size_t early = RevealEntries().size();
    EXPECT_GE(early, 1u);
    EXPECT_LT(early, drawn.size()) << "the reveal goes one at a time";
    game.Frames(120);
    std::vector<GameObject*> entries = RevealEntries();
    ASSERT_EQ(entries.size(), drawn.size());
    for (size_t j = 0; j < entries.size(); ++j)
        EXPECT_EQ(ShownArtifact(entries[j]), drawn[j]) << "entry " << j;
    game.Frames(10);
    nlohmann::json row = OwnRow();
    EXPECT_EQ(row["Gem"]["N"], "0");
    EXPECT_EQ(row["TotalGachaCount"]["N"], std::to_string(User()->totalGachaCount));
}

TEST(ShopScreen, AGemPackIsGrantedOncePerCompletedStorePurchase) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    ShopPopup* shop = OpenShop(game);
    ASSERT_NE(shop, nullptr);
    platform::Store& store = platform::Platform::Current().store();
    const int gem = User()->gem;
    shop->PurchaseGemPack(7);  // a hundred gems
    ASSERT_EQ(store.PendingProduct(), "gem_100");
    store.Confirm();
    game.Frames(2);
    EXPECT_EQ(User()->gem, gem + 100);
    ASSERT_TRUE(store.Ungranted().empty());
    game.Frames(10);
    EXPECT_EQ(OwnRow()["Gem"]["N"], std::to_string(gem + 100));

    shop->PurchaseGemPack(7);
    store.Cancel();
    game.Frames(2);
    EXPECT_EQ(LastSplash(), T("warning_purchasefail"));
    EXPECT_EQ(User()->gem, gem + 100);
}

TEST(ShopScreen, APurchaseCutShortByAKillIsGrantedOnceAfterTheRestart) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    ShopPopup* shop = OpenShop(game);
    ASSERT_NE(shop, nullptr);
    const int gem = User()->gem;
    shop->PurchaseGemPack(8);  // 550 gems
    platform::Platform::Current().store().Confirm();
    // The app dies before the store hands the purchase over.
    game.Restart();
    ASSERT_TRUE(ReachHub(game));
    game.Frames(10);
    EXPECT_EQ(User()->gem, gem + 550);
    EXPECT_TRUE(platform::Platform::Current().store().Ungranted().empty());
    game.Restart();
    ASSERT_TRUE(ReachHub(game));
    game.Frames(10);
    EXPECT_EQ(User()->gem, gem + 550);
    EXPECT_EQ(OwnRow()["Gem"]["N"], std::to_string(gem + 550));
}

namespace {
// The small notice up on the hub, if it is the one that tells of a waiting purchase.
bool WaitingPurchaseNoticeShown() {
    for (RewardFrame_Small* frame : FindObjectsOfType<RewardFrame_Small>()) {
        if (!frame->Label_Name || frame->Label_Name->text != T("phrase_purchasewaiting")) continue;
        for (Label* l : frame->gameObject()->GetComponentsInChildren<Label>())
            if (l->text == T("phrase_purchasewaiting_detail")) return true;
    }
    return false;
}
}  // namespace

// A paid product the shop's table does not sell (a later table may sell it again): no gems, the ledger
// keeps the purchase as completed, the player is told, and the next start tries again.
TEST(ShopScreen, APurchaseTheShopCannotGrantWaitsInTheLedgerAndThePlayerIsTold) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    platform::Store& store = platform::Platform::Current().store();
    store.AddProduct({"gem_retired", "Gems", "$1.99"});
    const int gem = User()->gem;
    store.Purchase("gem_retired",
                   [](const platform::StoreTransaction& t) { return ShopPopup::GrantStorePurchase(t); }, {});
    store.Confirm();
    game.Frames(2);
    EXPECT_EQ(User()->gem, gem);
    ASSERT_EQ(store.Ungranted().size(), 1u);
    EXPECT_EQ(store.Ungranted()[0].productId, "gem_retired");
    EXPECT_TRUE(WaitingPurchaseNoticeShown());

    for (int run = 0; run < 2; ++run) {
        game.Restart();
        ASSERT_TRUE(ReachHub(game));
        game.Frames(10);
        EXPECT_EQ(User()->gem, gem);
        EXPECT_EQ(OwnRow()["Gem"]["N"], std::to_string(gem));
        EXPECT_EQ(platform::Platform::Current().store().Ungranted().size(), 1u);
        EXPECT_TRUE(WaitingPurchaseNoticeShown()) << "run " << run;
    }
}

// The grant went out (its save reached the server) and the app was killed before the ledger was marked:
// the next start finds the purchase's receipt on the server and only marks the ledger.
TEST(ShopScreen, AKillBetweenTheGrantAndTheLedgersMarkGrantsOnce) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    ShopPopup* shop = OpenShop(game);
    ASSERT_NE(shop, nullptr);
    platform::Store& store = platform::Platform::Current().store();
    const int gem = User()->gem;
    shop->PurchaseGemPack(8);  // 550 gems
    store.Confirm();
    ASSERT_EQ(store.Ungranted().size(), 1u);
    // What the store's delivery does first, without the mark that follows it.
    ASSERT_TRUE(ShopPopup::GrantStorePurchase(store.Ungranted()[0]));
    EXPECT_EQ(User()->gem, gem + 550);
    game.Restart();
    ASSERT_TRUE(ReachHub(game));
    game.Frames(10);
    EXPECT_EQ(User()->gem, gem + 550);
    EXPECT_EQ(OwnRow()["Gem"]["N"], std::to_string(gem + 550));
    EXPECT_TRUE(platform::Platform::Current().store().Ungranted().empty());
    EXPECT_FALSE(WaitingPurchaseNoticeShown());
}

// The other screens of the shop and the nickname, and the waiting-purchase notice, fit in both languages.
TEST(ShopScreen, ThePopupsAndNoticesFitInBothLanguages) {
    struct KoreanAfterwards {
        ~KoreanAfterwards() {
            LocManager::Instance() ? LocManager::Instance()->SetLanguageChange("ko") : void();
        }
    } restore;
    for (const std::string language : {"ko", "en"}) {
        SCOPED_TRACE(language);
        auto game = GameIn(language);
        ASSERT_TRUE(ReachHub(*game));
        auto check = [&](const std::string& name) {
            game->Frames(30);
            GameObject* shown = FindGameObject(name);
            ASSERT_NE(shown, nullptr) << name;
            for (const std::string& fault : LayoutFaults(shown)) ADD_FAILURE() << name << ": " << fault;
            Destroy(shown);
            game->Frames(1);
        };
        Hub()->ShowNickNamePopup();
        check("NickNamePopup(Clone)");
        ShopPopup* shop = OpenShop(*game);
        ASSERT_NE(shop, nullptr);
        for (const ShopTableData& row : DesignData::Instance()->tables()->shopTable.dataArray) {
            SCOPED_TRACE(row.name);
            if (row.type == "ArtifactChest")
                shop->PurchaseArtifactChest(row.index);
            else if (row.type == "Gold")
                shop->PurchaseGold(row.index);
            else if (row.type == "ActionPoint")
                shop->PurchaseActionPoint(row.index);
            else
                continue;
            check("PurchaseConfirmPopup(Clone)");
        }
        Hub()->ShowArtifactChestInfoPopup();
        check("ArtifactChestInfo(Clone)");
        ShopPopup::TellPurchaseWaiting();
        EXPECT_TRUE(WaitingPurchaseNoticeShown());
        check("RewardFrame_Small(Clone)");
    }
}
