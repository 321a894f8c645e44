// The in-game log viewer of developer mode: a dark pane that shows the newest lines of the engine log,
// newest at the bottom, refreshed four times a second while it is shown. Long lines wrap; what does not
// fit scrolls off the top.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
class Transform;
}  // namespace engine

namespace platform {

class LogViewer : public engine::Component {
public:
    static constexpr size_t kShownLines = 12;
    static constexpr double kRefreshSeconds = 0.25;

    engine::Ref<engine::Label> Label_Log;

    // Builds the viewer (hidden) under `parent`, `size` canvas units large.
    static LogViewer* Create(engine::Transform* parent, const std::string& name, engine::Vec2 size);

    // The newest `count` lines of the log, oldest first, joined by line breaks.
    static std::string Tail(size_t count);

    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
    double lastRefresh_ = -1;
};

}  // namespace platform
