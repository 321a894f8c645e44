// Builds the hub scene in code: the camp in the world (ground, tent, statue, campfire, the character and
// the fog over it, seen by the world camera) and the hub's screen (top bar, action points, side menu,
// stage info and entrance, bottom bar with the level-up and the menus, the popup layer), then wires the
// MainScene controller to all of it and lets the screens built elsewhere add their parts.
#pragma once

class MainScene;

class HubSceneBuilder {
public:
    static MainScene* Build();
};
