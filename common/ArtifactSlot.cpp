/*
 * Shows one artifact by its position in the design table and recycles the objects that do so
 * through a shared pool. `Template` builds the object tree with its marks switched off, `Take`
 * draws an object from the pool, gives it an index, resets it and only then attaches the press
 * action, and `ReturnAll` gives the children of whole parents back. The drawing ends in
 * `ArtifactSlotImageRefresh`, which reads `artifactIndex` afresh on each call, so the index has to
 * be set before a reset or a refresh.
 */
#include "common/ArtifactSlot.h"

#include "core/ColorManager.h"
#include "core/DesignData.h"
#include "core/OutgamePoolManager.h"
#include "core/Palette.h"
#include "core/ResourceManager.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

// Draws once more with the index held at that moment, so a copy placed by hand shows its artifact
// even if it was given only an index.
void ArtifactSlot::Start() {
    ArtifactSlotImageRefresh();
}

// Of the four marks only `Noti` is switched off here; `Using`, `Shining` and `New` are left as
// they are.
void ArtifactSlot::ArtifactSlotInitialize() {
    // A slot handed back to the pool and out again in the same redraw still has the tween of its last
    // place running (the material places shrink their slots); it must not shrink this one.
    Tweens::Kill(transform());
    transform().SetLocalScale({1, 1, 1});
    // A reused slot still carries the press action of its last screen; left in place, it would run
    // along with the new one.
    if (Button* b = Button_Slot.Get()) b->onClick.RemoveAllListeners();
    if (GameObject* n = Noti.Get()) n->SetActive(false);
    ArtifactSlotImageRefresh();
}

// Looked up on each call rather than kept; null when there is no manager or when the manager has
// no pool set.
OutgamePool* ArtifactSlot::Pool() {
    OutgamePoolManager* pools = OutgamePoolManager::Instance();
    return pools ? pools->ArtifactSlotPool.Get() : nullptr;
}

ArtifactSlot* ArtifactSlot::Take(GameObject* parent, int index, std::function<void()> onPress) {
    OutgamePool* pool = Pool();
    if (!pool || !parent) return nullptr;
    GameObject* go = pool->GetObject(&parent->transform());
    // Null as well when the pool gives no object or the object lacks this component, so callers
    // check the result before they touch it.
    auto* slot = go ? go->GetComponent<ArtifactSlot>() : nullptr;
    if (!slot) return nullptr;
    // The index goes first because the reset on the next line already draws with it.
    slot->artifactIndex = index;
    slot->ArtifactSlotInitialize();
    // Must follow the reset, which clears the button's listeners and would drop this one too.
    if (onPress && slot->Button_Slot) slot->Button_Slot->onClick.AddListener(std::move(onPress));
    return slot;
}

// Without a pool nothing happens and the slots stay where they are.
void ArtifactSlot::ReturnAll(std::initializer_list<GameObject*> parents) {
    OutgamePool* pool = Pool();
    if (!pool) return;
    for (GameObject* parent : parents) pool->ReturnChildren(parent);
}

// An index outside the table leaves the pictures of the last drawing untouched: with 40 rows, 39
// is drawn, while 40 and -1 return early.
void ArtifactSlot::ArtifactSlotImageRefresh() {
    const DesignTables* tables = DesignData::Tables();
    if (!tables || artifactIndex < 0 || size_t(artifactIndex) >= tables->artifactTable.dataArray.size())
        return;
    // The same index picks the table row here and the picture in `ArtifactIcon` below, so both
    // lists have to keep one order.
    const ArtifactTableData& row = tables->artifactTable.dataArray[size_t(artifactIndex)];
    if (Image* frame = Image_GradeFrame.Get()) frame->color = ColorManager::GradeColor(row.grade);
    ResourceManager* res = ResourceManager::Instance();
    if (Image* icon = Image_Icon.Get())
        icon->sprite =
            res ? ResourceManager::At(res->ArtifactIcon, artifactIndex) : ResourceManager::Placeholder();
    // Grades count from 1 and the list from 0: grade 1 takes entry 0, grade 3 entry 2.
    if (Image* grade = Image_Grade.Get())
        grade->sprite = res ? ResourceManager::At(res->Grade, row.grade - 1) : ResourceManager::Placeholder();
    // The part counts from 0 and indexes `PartPool` directly, so 2 gives the circle of the
    // assistant. A part outside the list keeps the sprite already there.
    if (Image* part = Image_Part.Get())
        if (row.part >= 0 && size_t(row.part) < PartPool.size()) part->sprite = PartPool[size_t(row.part)];
}

Template ArtifactSlot::Template() {
    // The `engine::` is needed: inside this method the plain name `Template` means the method
    // itself.
    return engine::Template{
        "ArtifactSlot", [](GameObject& root) {
            constexpr float s = 120;
            auto* rect = root.AddComponent<RectTransform>();
            rect->sizeDelta = {s, s};
            auto* slot = root.AddComponent<ArtifactSlot>();
            // The root takes the press; the grade frame rims a dark card.
            Image* hit = root.AddComponent<Image>();
            // Invisible, yet the one image here that keeps its raycast target. The images laid
            // over it switch theirs off so that a press goes through to the button on the root.
            hit->color = Color::Clear();
            slot->Button_Slot = root.AddComponent<Button>();
            Transform* t = &root.transform();
            Image* frame = UiFactory::CreateImage(t, "Image_GradeFrame", {s, s}, Palette::panelLight,
                                                  UiFactory::RoundedSprite({s, s}, 18));
            frame->rectTransform()->Stretch();
            frame->raycastTarget = false;
            slot->Image_GradeFrame = frame;
            // Inset by 6 on each side, 120 - 12 = 108, which leaves a rim of the frame visible in
            // the colour of the grade.
            Image* bg =
                UiFactory::CreateImage(t, "Image_Background", {s - 12, s - 12}, Palette::artifactSlotBack,
                                       UiFactory::RoundedSprite({s - 12, s - 12}, 14));
            bg->raycastTarget = false;
            bg->rectTransform()->Stretch(6, 6, 6, 6);
            slot->Image_Background = bg;
            Image* icon = UiFactory::CreateImage(t, "Image_Icon", {84, 84}, Color::White());
            icon->raycastTarget = false;
            slot->Image_Icon = icon;
            Image* grade = UiFactory::CreateImage(t, "Image_Grade", {60, 32}, Color::White());
            // Positions count from the centre with y growing downward: the grade badge sits at the
            // lower left, from x -56 to 4, and the part mark at the lower right, from 27 to 53, so
            // the two don't overlap.
            grade->rectTransform()->SetAnchoredPosition({-26, 38});
            grade->raycastTarget = false;
            slot->Image_Grade = grade;
            Image* part = UiFactory::CreateImage(t, "Image_Part", {26, 26}, Palette::text.WithAlpha(0.85f));
            part->rectTransform()->SetAnchoredPosition({40, 40});
            part->raycastTarget = false;
            slot->Image_Part = part;
            // Weapon, armor, assistant, accessory.
            slot->PartPool = {MakeShapeSprite("PartWeapon", SpriteShape::Triangle),
                              MakeShapeSprite("PartArmor", SpriteShape::RoundedRect),
                              MakeShapeSprite("PartAssistant", SpriteShape::Circle),
                              MakeShapeSprite("PartAccessory", SpriteShape::Diamond)};

            // Builds a mark that lets presses through and starts switched off; it returns the
            // object, not the image, because screens toggle the whole object.
            auto mark = [t](const char* name, Vec2 size, Vec2 pos, Color color, SpritePtr sprite) {
                Image* m = UiFactory::CreateImage(t, name, size, color, std::move(sprite));
                m->rectTransform()->SetAnchoredPosition(pos);
                m->raycastTarget = false;
                m->gameObject()->SetActive(false);
                return m->gameObject();
            };
            slot->Using = mark("Using", {36, 36}, {-40, -40}, Palette::confirm,
                               MakeShapeSprite("Dot", SpriteShape::Circle));
            slot->Noti = mark("Noti", {28, 28}, {50, -50}, Palette::danger,
                              MakeShapeSprite("Dot", SpriteShape::Circle));
            slot->Shining = mark("Shining", {s + 48, s + 48}, {0, 0}, Palette::gold.WithAlpha(0.7f),
                                 MakeShapeSprite("Glow", SpriteShape::Star));
            // Created last so far, the glow would cover the icon; as first sibling it lies behind
            // the frame, and its 168 units reach 24 past each edge of the slot.
            slot->Shining->transform().SetSiblingIndex(0);
            GameObject* fresh =
                mark("New", {64, 30}, {-26, -46}, Palette::danger, UiFactory::RoundedSprite({64, 30}, 12));
            // The word is a child of the mark, so it appears and vanishes with it.
            Label* word = UiFactory::CreateLabel(&fresh->transform(), "Label", "NEW", Theme::kTextCaption,
                                                 Palette::text, Alignment::MiddleCenter, {64, 30});
            word->weight = FontWeight::ExtraBold;
            slot->New = fresh;
        }};
}
