// The one palette of the game's screens. Flat and bright: navy background, slate panels with rounded
// corners and a soft shadow, gold for gold, violet for gems, green to confirm, red to refuse or warn.
// `Install` hands the colours the widget factory uses by default to the UI toolkit; the start-up wiring
// calls it before the first scene. Text sizes and touch targets are the toolkit's (engine::Theme).
#pragma once

#include "engine/core/Math.h"

struct Palette {
    static constexpr engine::Color background = engine::Color::FromRGB(0x1B2338);
    static constexpr engine::Color backgroundDeep = engine::Color::FromRGB(0x121828);
    static constexpr engine::Color panel = engine::Color::FromRGB(0x2E3A55);
    static constexpr engine::Color panelLight = engine::Color::FromRGB(0x3E4C6B);
    static constexpr engine::Color gold = engine::Color::FromRGB(0xF5C542);
    static constexpr engine::Color gem = engine::Color::FromRGB(0x9D6BFF);
    static constexpr engine::Color confirm = engine::Color::FromRGB(0x38C172);
    static constexpr engine::Color danger = engine::Color::FromRGB(0xE5484D);
    static constexpr engine::Color text = engine::Color::FromRGB(0xF4F6FB);
    static constexpr engine::Color textMuted = engine::Color::FromRGB(0xA9B4C9);
    static constexpr engine::Color textDark = engine::Color::FromRGB(0x1B2338);
    // The one dim level behind every popup and full-screen screen (the widget factory's default backdrop).
    static constexpr engine::Color backdrop = engine::Color(0, 0, 0, 0.6f);
    static constexpr engine::Color gaugeBack = engine::Color::FromRGB(0x141A2A);

    // Amounts and stats written beside their icon.
    static constexpr engine::Color gemText = engine::Color::FromRGB(0xC8B0FF);
    static constexpr engine::Color power = engine::Color::FromRGB(0xFFB07A);
    static constexpr engine::Color actionPoint = engine::Color::FromRGB(0x5BE37D);
    static constexpr engine::Color stone = engine::Color::FromRGB(0x8FA3BF);
    static constexpr engine::Color powerIcon = engine::Color::FromRGB(0xFF8A4C);
    // The player's level and experience, and the runner who wears the same blue.
    static constexpr engine::Color experience = engine::Color::FromRGB(0x4FC3F7);
    static constexpr engine::Color runner = experience;
    // An artifact drawn as a plain shape (the box of a stage's reward, the book's picture).
    static constexpr engine::Color artifactShape = powerIcon;
    static constexpr engine::Color artifactSlotBack = engine::Color::FromRGB(0x252C35);
    // The hub's menu buttons, one colour each; the skill book's picture shares the skill button's.
    static constexpr engine::Color menuCharacter = engine::Color::FromRGB(0x3A7BD5);
    static constexpr engine::Color menuSkill = engine::Color::FromRGB(0x7B5CD6);
    static constexpr engine::Color menuAwakening = engine::Color::FromRGB(0xC2497A);
    static constexpr engine::Color menuShop = engine::Color::FromRGB(0xD68A2E);
    // The level-up button while the player cannot pay for the next level.
    static constexpr engine::Color levelUpOff = engine::Color::FromRGB(0xC8C8C8);
    // Mission stars: an uncleared star in the hub is a faint white; the battle's stars are its own pair.
    static constexpr engine::Color starUnlit = engine::Color(1, 1, 1, 0.3f);
    static constexpr engine::Color battleStarLit = engine::Color::FromRGB(0xFFD54A);
    static constexpr engine::Color battleStarUnlit = engine::Color::FromRGB(0x5B6784);
    // Greyed-out book entries the player has not found yet.
    static constexpr engine::Color bookGreyBack =
        engine::Color(150 / 255.f, 150 / 255.f, 150 / 255.f, 150 / 255.f);
    static constexpr engine::Color bookGreyBackOpaque =
        engine::Color(150 / 255.f, 150 / 255.f, 150 / 255.f, 1);
    static constexpr engine::Color bookGreyIcon = engine::Color(0, 0, 0, 50 / 255.f);
    // A picture dimmed to show it is taken or not found (a stage's artifact already won, a book's artifact).
    static constexpr engine::Color dimmedPicture = engine::Color(1, 1, 1, 50 / 255.f);
    // The frame behind a category's icon (a tip's, a skill's).
    static constexpr engine::Color categoryFrame = engine::Color::FromRGB(0xF5F5F5);
    // Artifact grades 1 to 6, translucent.
    static constexpr engine::Color artifactGrades[6] = {
        engine::Color::FromRGBA(0xB7B7B7C8), engine::Color::FromRGBA(0x31A47DC8),
        engine::Color::FromRGBA(0x6E6EA8C8), engine::Color::FromRGBA(0x9154A6C8),
        engine::Color::FromRGBA(0xEEB221C8), engine::Color::FromRGBA(0xD43338C8)};
    // A skill slot's cover: dark while the skill is ready and acting, faint white while it cools down.
    static constexpr engine::Color skillReady = engine::Color::FromRGBA(0x000000AF);
    static constexpr engine::Color skillCooling = engine::Color::FromRGBA(0xFFFFFF28);
    // Shelter cards: the back, and the two faces.
    static constexpr engine::Color cardBack = engine::Color::FromRGB(0x7A4E2D);
    static constexpr engine::Color cardGold = engine::Color::FromRGB(0xFFF1C1);
    static constexpr engine::Color cardTrash = engine::Color::FromRGB(0x59616E);
    // Ranking crowns.
    static constexpr engine::Color crownGold = engine::Color::FromRGB(0xF2C14E);
    static constexpr engine::Color crownSilver = engine::Color::FromRGB(0xC9D1D9);
    static constexpr engine::Color crownBronze = engine::Color::FromRGB(0xC27C4A);
    static constexpr engine::Color crownMine = engine::Color::FromRGB(0x6FCF97);
    // The message box's panel, a little lighter than the popups' and nearly opaque.
    static constexpr engine::Color messagePanel = engine::Color(0.11f, 0.14f, 0.22f, 0.92f);
    // The runner's emotion balloons that have no colour of their own in the palette above.
    static constexpr engine::Color emotionTrash = engine::Color::FromRGB(0x8A94A6);
    // A sprite the resource manager could not find is drawn magenta, so it shows.
    static constexpr engine::Color missingSprite = engine::Color(1.f, 0.f, 1.f, 1.f);

    // Shadows and shades on the ground, and faint white rings and flashes over it.
    static constexpr engine::Color groundShade = engine::Color(0, 0, 0, 0.25f);
    static constexpr engine::Color runnerShadow = engine::Color(0, 0, 0, 0.3f);
    static constexpr engine::Color battleShadow = engine::Color(0, 0, 0, 0.22f);
    static constexpr engine::Color faintWhite = engine::Color(1, 1, 1, 0.22f);
    static constexpr engine::Color softWhite = engine::Color(1, 1, 1, 0.25f);
    static constexpr engine::Color flashWhite = engine::Color(1, 1, 1, 0.65f);
    static constexpr engine::Color ringWhite = engine::Color(1, 1, 1, 0.7f);

    // The hub's little world: grass in two tones, the clearing, trees, the shelter's tent, the statue,
    // the camp fire, the sky behind it and its fog.
    static constexpr engine::Color hubGrass = engine::Color::FromRGB(0x24402F);
    static constexpr engine::Color hubGrassLight = engine::Color::FromRGB(0x284734);
    static constexpr engine::Color hubClearing = engine::Color::FromRGB(0x3F5E40);
    static constexpr engine::Color hubClearingInner = engine::Color::FromRGB(0x4A6B48);
    static constexpr engine::Color hubTree = engine::Color::FromRGB(0x1B3325);
    static constexpr engine::Color hubTreeTop = engine::Color::FromRGB(0x2C5A3A);
    static constexpr engine::Color hubTent = engine::Color::FromRGB(0xC7834A);
    static constexpr engine::Color hubTentDoor = engine::Color::FromRGB(0x5A3520);
    static constexpr engine::Color hubStatueBase = engine::Color::FromRGB(0x7C8798);
    static constexpr engine::Color hubStatuePillar = engine::Color::FromRGB(0xA7B1C2);
    static constexpr engine::Color hubFireGlow = engine::Color::FromRGB(0xFFB347);
    static constexpr engine::Color hubFireLogs = engine::Color::FromRGB(0x6B4226);
    static constexpr engine::Color hubFlame = engine::Color::FromRGB(0xFF7A2F);
    static constexpr engine::Color hubFlameCore = engine::Color::FromRGB(0xFFD54F);
    static constexpr engine::Color hubSky = engine::Color::FromRGB(0x16241C);
    static constexpr engine::Color hubFog = engine::Color::FromRGB(0x0B1020);
    // The hub's idle monsters and their hit and death bursts.
    static constexpr engine::Color hubMonster = engine::Color::FromRGB(0x8BC34A);
    static constexpr engine::Color hubHitBurst = engine::Color::FromRGB(0xFFF1A8);
    static constexpr engine::Color hubDieBurst = engine::Color::FromRGB(0xE5E8F0);

    // The battle screen: the info panel, the back arrow, the joystick's pads, the reward frames, the sky and
    // the fog.
    static constexpr engine::Color battleInfoPanel = engine::Color(0.09f, 0.12f, 0.2f, 0.75f);
    static constexpr engine::Color battleArrowBack = engine::Color(0.09f, 0.12f, 0.2f, 0.7f);
    static constexpr engine::Color battlePad = engine::Color(0.96f, 0.77f, 0.26f, 0.85f);
    static constexpr engine::Color battleLockedReward = engine::Color(0.07f, 0.09f, 0.16f, 0.55f);
    static constexpr engine::Color battleShining = engine::Color(0.78f, 0.68f, 1, 0.9f);
    static constexpr engine::Color battleSky = engine::Color::FromRGB(0x141B2B);
    static constexpr engine::Color battleFog = engine::Color(0.05f, 0.07f, 0.12f, 1);
    // The field: the ground and its tiles and pebbles, the dust under running feet, the goal and its core,
    // the gold coins' shine.
    static constexpr engine::Color battleGround = engine::Color::FromRGB(0x2B3A4F);
    static constexpr engine::Color battleGroundTile = engine::Color::FromRGB(0x223044);
    static constexpr engine::Color battlePebble = engine::Color::FromRGB(0x34465E);
    static constexpr engine::Color dust = engine::Color::FromRGB(0x8797B0);
    static constexpr engine::Color goal = confirm;
    static constexpr engine::Color goalCore = engine::Color::FromRGB(0x1E7F4A);
    static constexpr engine::Color goldShine = engine::Color::FromRGB(0xFFF1B8);
    // The runner in battle: the shine on its body (its body is `runner`, its outline and eyes the
    // background's navy, its scarf `danger`), and the landing ring and the fast runner's pointer.
    static constexpr engine::Color runnerShine = engine::Color::FromRGB(0xB3E5FC);
    static constexpr engine::Color landing = engine::Color::FromRGB(0xDDE6F5);
    // Shots: the plain missile, the additional one, the orbiting ones (whose teal also marks their count
    // on the buff slot), and the glow of a shot and of a hit.
    static constexpr engine::Color missile = engine::Color::FromRGB(0xFFE066);
    static constexpr engine::Color additionalMissile = hubFireGlow;  // the camp fire's amber
    static constexpr engine::Color orbit = engine::Color::FromRGB(0x7CF2D0);
    static constexpr engine::Color missileGlow = engine::Color::FromRGB(0xFFF3B0);
    // Monsters: the mark over a targeted one, and the burst when one dies.
    static constexpr engine::Color monsterMark = engine::Color::FromRGB(0xFFD43B);
    static constexpr engine::Color monsterDie = engine::Color::FromRGB(0xFF8A65);
    // Pick-ups, one colour each, and the rainbow bean's core.
    static constexpr engine::Color hpPickUp = engine::Color::FromRGB(0xFF5A6E);
    static constexpr engine::Color staminaPickUp = engine::Color::FromRGB(0x52D273);
    static constexpr engine::Color speedPickUp = engine::Color::FromRGB(0x4DD9F0);
    static constexpr engine::Color rainbowPickUp = engine::Color::FromRGB(0xFF6BD6);
    static constexpr engine::Color mirtletPickUp = engine::Color::FromRGB(0xA77BFF);
    static constexpr engine::Color artifactPickUp = engine::Color::FromRGB(0xFFD447);
    static constexpr engine::Color rainbowCore = engine::Color::FromRGB(0xFFF3A0);
    // The mirtlet buff slot's badges that have no colour above (the others are the missile's, the orbit's,
    // the speed pick-up's and the mirtlet's).
    static constexpr engine::Color badgeDummy = engine::Color::FromRGB(0x555F7A);
    static constexpr engine::Color badgeAttackDamage = engine::Color::FromRGB(0xFF7A59);
    // The skills on the field and their icons when none is loaded.
    static constexpr engine::Color skillBomb = engine::Color::FromRGB(0xFFE45C);
    static constexpr engine::Color skillThorn = engine::Color::FromRGB(0x7DF9FF);
    static constexpr engine::Color skillShield = engine::Color::FromRGB(0x8FD3FF);
    static constexpr engine::Color skillPoison = engine::Color::FromRGB(0x8BD450);
    static constexpr engine::Color skillPoisonDark = engine::Color::FromRGB(0x5E9E2F);
    static constexpr engine::Color skillThunder = engine::Color::FromRGB(0xFFF59D);
    // The damage numbers: a plain hit is written in `text`; gold for a critical one, violet for a skill.
    static constexpr engine::Color damageCritical = engine::Color::FromRGB(0xFFC93C);
    static constexpr engine::Color damageSkill = engine::Color::FromRGB(0xB98CFF);
    static constexpr engine::Color damageMiss = engine::Color::FromRGB(0x9FD8FF);
    // Bosses: the dark of their outline and eyes, the charge pointer, the dodge rings, the thorns, the
    // shadow under a falling hazard.
    static constexpr engine::Color bossToad = engine::Color::FromRGB(0x5FBF5A);
    static constexpr engine::Color bossTortoise = engine::Color::FromRGB(0x9AA3B5);
    static constexpr engine::Color bossBat = engine::Color::FromRGB(0x8C5BE8);
    static constexpr engine::Color bossGolem = engine::Color::FromRGB(0x6F8FB5);
    static constexpr engine::Color bossDragon = engine::Color::FromRGB(0xD8344A);
    static constexpr engine::Color bossHazard = engine::Color::FromRGB(0xFF5A3C);
    static constexpr engine::Color bossOutline = gaugeBack;
    static constexpr engine::Color bossPointer = missile;
    static constexpr engine::Color bossDodgeRing = engine::Color::FromRGB(0xB8C7FF);
    static constexpr engine::Color bossThorns = engine::Color::FromRGB(0x5A1020);
    static constexpr engine::Color bossHazardShadow = engine::Color::FromRGB(0x3B2A55);

    static void Install();
};
