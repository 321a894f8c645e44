/*
 * Reads the top list and the player's own place once when the popup starts, then builds the rows
 * from the two stored answers. GetRankingData has to run first, because ShowMyRanking and
 * ShowRankingList read only what it stored. The helpers above them turn missing, failed or oddly
 * formed answers into empty text, zero or an empty array, so the popup still opens with a dash or
 * an empty list. Hiding the popup destroys it.
 */
#include "services/screens/RankingPopup.h"

#include <algorithm>
#include <cstdlib>

#include "common/HubUi.h"
#include "common/PopupCard.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/Palette.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "platform/BackendClient.h"
#include "platform/Platform.h"
#include "services/BackEndManager.h"
#include "services/screens/RankingListSlot.h"

using namespace engine;

namespace {

// A value tagged {"N": "12"} or {"S": "name"}, or given plainly; empty when absent or of another form.
std::string Tagged(const nlohmann::json& row, const char* key) {
    // Reading an absent key of a const json object with [] is undefined, so contains has to come
    // first.
    if (!row.is_object() || !row.contains(key)) return "";
    const nlohmann::json* v = &row[key];
    if (v->is_object()) {
        if (v->contains("N"))
            v = &(*v)["N"];
        else if (v->contains("S"))
            v = &(*v)["S"];
        else
            return "";
    }
    if (v->is_string()) return v->get<std::string>();
    // Whole numbers become text, so 12 and "12" look alike to the callers; fractions, booleans and
    // null fall through to the empty text.
    if (v->is_number_integer()) return std::to_string(v->get<long long>());
    return "";
}

// Reads the total as a positive number and gives 0 for anything else: "12" gives 12, while "12a",
// "-3" and an absent total give 0.
long long Count(const nlohmann::json& body) {
    std::string text = Tagged(body, "totalCount");
    if (text.empty()) return 0;
    char* end = nullptr;
    long long n = std::strtoll(text.c_str(), &end, 10);
    return end && *end == '\0' && n > 0 ? n : 0;
}

// The rows of a successful answer; empty for a failed one.
const nlohmann::json& Rows(const std::optional<platform::BackendResult>& result) {
    // Static, because the function returns a reference and the empty array must outlive the call.
    static const nlohmann::json none = nlohmann::json::array();
    if (!result || !result->IsSuccess()) return none;
    const nlohmann::json& body = result->GetJson();
    if (!body.is_object() || !body.contains("rows") || !body["rows"].is_array()) return none;
    // Points into the stored answer, so it is valid only while that result is neither replaced nor
    // destroyed.
    return body["rows"];
}

// Writes one row and stands "-" in for an empty rank or score. A score goes through a translated
// term, while the dash is set as plain text.
void Fill(::RankingListSlot& slot, const std::string& rank, const std::string& nickname,
          const std::string& score) {
    if (slot.Label_Rank) slot.Label_Rank->SetText(rank.empty() ? "-" : rank);
    if (slot.Label_NickName) slot.Label_NickName->SetText(nickname);
    if (score.empty() && slot.Label_MaxStage)
        slot.Label_MaxStage->SetText("-");
    else if (!score.empty())
        LocalizedText::Bind(slot.Label_MaxStage, "popup_ranking_maxstage", LocalizedText::Formatted(score));
}

}  // namespace

void RankingPopup::Start() {
    GetRankingData();
    ShowMyRanking();
    ShowRankingList();
}

void RankingPopup::OnDisable() {
    if (Engine::Current().IsUnloading() || gameObject()->IsDestroying()) return;
    Destroy(gameObject());
}

void RankingPopup::GetRankingData() {
    BackEndManager* server = BackEndManager::Instance();
    // Leaves both results unset, which the display methods treat like a failed read.
    if (!platform::Platform::HasCurrent() || !server) return;
    platform::BackendClient& backend = platform::Platform::Current().backend();
    rankListResult = backend.GetRankList(server->rankingId, kTopCount);
    myRankResult = backend.GetMyRank(server->rankingId);
    // The two reads are independent: if one fails, the other is still shown.
    if (!rankListResult->IsSuccess()) Log::Warning("Ranking not read: " + rankListResult->ToString());
    if (!myRankResult->IsSuccess()) Log::Info("Own rank not read: " + myRankResult->ToString());
}

// Without an entry (no score sent yet, or the read failed) the row still names the player, with "-" for
// the place and the stage.
void RankingPopup::ShowMyRanking() {
    GameObject* parent = MyRanking.Get();
    if (!parent) return;
    // Clears earlier rows first, so that a repeated call replaces the row instead of adding a
    // second.
    DestroyChildren(parent);
    GameObject* go = Instantiate(RankingListSlot, &parent->transform());
    // The leading :: is needed because the popup's own member RankingListSlot, the row template
    // used in the line above, hides the class of that name.
    auto* slot = go ? go->GetComponent<::RankingListSlot>() : nullptr;
    if (!slot) return;
    const nlohmann::json& rows = Rows(myRankResult);
    // Takes both a row and a positive total; rows that come with a total of 0 count as no entry.
    const bool ranked = !rows.empty() && myRankResult && Count(myRankResult->GetJson()) > 0;
    if (ranked) {
        Fill(*slot, Tagged(rows[0], "rank"), Tagged(rows[0], "nickname"), Tagged(rows[0], "score"));
    } else {
        BackEndManager* server = BackEndManager::Instance();
        // The empty score is what makes Fill write the dash for the stage.
        Fill(*slot, "-", server ? server->nickName : "", "");
    }
    // Switched on for ranked and unranked players alike, since it marks whose row it is, not the
    // place.
    if (slot->Image_MyCrown) slot->Image_MyCrown->gameObject()->SetActive(true);
}

void RankingPopup::ShowRankingList() {
    GameObject* parent = RankingList.Get();
    if (!parent) return;
    DestroyChildren(parent);
    const nlohmann::json& rows = Rows(rankListResult);
    long long total = rankListResult ? Count(rankListResult->GetJson()) : 0;
    // The smallest of the three wins: with a total of 2 and 5 rows, at most 2 are shown. The bound
    // by rows.size() keeps rows[i] inside the array, and Count is never negative, so the cast
    // cannot wrap.
    const size_t n =
        static_cast<size_t>(std::min<long long>({total, kTopCount, static_cast<long long>(rows.size())}));
    for (size_t i = 0; i < n; ++i) {
        GameObject* go = Instantiate(RankingListSlot, &parent->transform());
        auto* slot = go ? go->GetComponent<::RankingListSlot>() : nullptr;
        if (!slot) continue;
        Fill(*slot, Tagged(rows[i], "rank"), Tagged(rows[i], "nickname"), Tagged(rows[i], "score"));
        // Crowns follow the position in the answer, not the rank text, so the first three rows get
        // them even if two share a rank.
        Ref<Image> crown = i == 0   ? slot->Image_GoldCrown
                           : i == 1 ? slot->Image_SilverCrown
                           : i == 2 ? slot->Image_BronzeCrown
                                    : Ref<Image>();
        if (crown) crown->gameObject()->SetActive(true);
    }
}

Template RankingPopup::Template() {
    return engine::Template{
        "RankingPopup", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->Stretch();
            auto* popup = root.AddComponent<RankingPopup>();
            // Has to be set before Start, which makes its rows from it. Before :: only types and
            // namespaces are looked up, so the name on the right means the class despite the
            // member.
            popup->RankingListSlot = RankingListSlot::Template();
            PopupCard popupCard = PopupCard::On(root, {660, 1060});
            Transform* c = popupCard.panel();
            popupCard.Title("popup_ranking_title", Theme::kTextLarge, {0, -480}, {460, 60});
            popupCard.Close({272, -482});
            ScrollView* list = UiFactory::CreateScrollView(c, "RankingList", {620, 800}, true, 8);
            list->GetComponent<RectTransform>()->SetAnchoredPosition({0, -40});
            // Rows go under the scroll view's content, not the view itself, so that they scroll.
            popup->RankingList = list->content->gameObject();
            // The player's row lies outside the scroll view and stays in sight while the list
            // moves.
            RectTransform* mine = UiFactory::CreateRect(c, "MyRanking", {600, 76}, {0, 440});
            popup->MyRanking = mine->gameObject();
            popupCard.ScaleIn();
        }};
}
