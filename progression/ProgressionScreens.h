// Puts the progression screens of the artifacts, the character and the books into the hub: a builder,
// added once, that makes the hub's artifact slot pool, the templates the hub shares (the artifact slot,
// the artifact popup, the book level-up notice) and the two persistent screens the hub opens (the
// character screen and the book hub).
#pragma once

class MainScene;

class ProgressionScreens {
public:
    // Adds the builder to the hub's builders (once, however often it is called).
    static void Install();
    // What the builder does for one hub scene.
    static void Build(MainScene& hub);
};
