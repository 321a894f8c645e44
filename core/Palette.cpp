/*
 * Copies palette colours into the toolkit's shared Theme values, name for name except accent,
 * which takes gold.
 */
#include "core/Palette.h"

#include "engine/ui/Theme.h"

void Palette::Install() {
    engine::Theme::panel = panel;
    engine::Theme::panelLight = panelLight;
    engine::Theme::text = text;
    engine::Theme::confirm = confirm;
    engine::Theme::danger = danger;
    engine::Theme::accent = gold;
    engine::Theme::backdrop = backdrop;
    engine::Theme::gaugeBack = gaugeBack;
}
