// Wires the services' screens into the hub: the ranking and nickname popups, the shop with its confirm
// popup and chest information, and the store's gem packs (the products of the shop table's gem rows,
// and the handler that grants a purchase left ungranted by an earlier run). Install adds one hub builder,
// once however often it is called.
#pragma once

class MainScene;

class ServiceScreens {
public:
    static void Install();
    // What the builder does for one hub (tests call it on a hub of their own).
    static void Build(MainScene& hub);
};
