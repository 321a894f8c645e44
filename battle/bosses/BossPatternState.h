// The state of a boss pattern: it runs its cycles only in Normal, which its first frame sets. Nothing
// enters Mad.
#pragma once

enum class BossPatternState { Spawn = 0, Normal = 1, Mad = 2 };
