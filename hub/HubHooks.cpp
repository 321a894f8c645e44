/*
 * Keeps the hub's builders in a function-local static, created on first use, so static
 * initializers elsewhere can add to it.
 */
#include "hub/HubHooks.h"

namespace {
std::vector<HubHooks::Builder>& List() {
    static std::vector<HubHooks::Builder> builders;
    return builders;
}
}  // namespace

void HubHooks::AddBuilder(Builder builder) {
    List().push_back(std::move(builder));
}
const std::vector<HubHooks::Builder>& HubHooks::Builders() {
    return List();
}
void HubHooks::ClearBuilders() {
    List().clear();
}
