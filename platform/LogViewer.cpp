/*
 * Builds a hidden log pane and keeps its text current while it is shown. Create wires the label
 * into the component, and OnEnable and Update both go through Refresh, which stamps the time and
 * sets the label from Tail.
 */
#include "platform/LogViewer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/Log.h"

using namespace engine;

namespace platform {

std::string LogViewer::Tail(size_t count) {
    std::vector<std::string> lines = Log::Lines();
    // The comparison keeps the unsigned subtraction from wrapping: with a count of 12, 30 lines
    // start at index 18 and 5 lines at 0.
    size_t first = lines.size() > count ? lines.size() - count : 0;
    std::string text;
    for (size_t i = first; i < lines.size(); ++i) {
        if (!text.empty()) text += '\n';
        text += lines[i];
    }
    return text;
}

LogViewer* LogViewer::Create(Transform* parent, const std::string& name, Vec2 size) {
    Image* pane = UiFactory::CreateImage(parent, name, size, Color(0.02f, 0.03f, 0.06f, 0.92f));
    pane->raycastTarget = false;  // the screen under it stays usable
    pane->gameObject()->AddComponent<RectMask>();
    Label* text = UiFactory::CreateLabel(&pane->transform(), "Label_Log", "", Theme::kTextCaption,
                                         Color::FromRGB(0xB8F5C8), Alignment::LowerLeft, size - Vec2{24, 20});
    text->richText = false;  // log lines are shown as written
    auto* viewer = pane->gameObject()->AddComponent<LogViewer>();
    viewer->Label_Log = text;
    pane->gameObject()->SetActive(false);
    return viewer;
}

// Fills the pane as soon as it is shown, whatever time has passed since the last refresh.
void LogViewer::OnEnable() {
    Refresh();
}

void LogViewer::Update() {
    if (Time::unscaledTime() - lastRefresh_ >= kRefreshSeconds) Refresh();
}

void LogViewer::Refresh() {
    // Stamped even when the label is gone, so the next try still waits the full interval.
    lastRefresh_ = Time::unscaledTime();
    if (Label* l = Label_Log.Get()) l->SetText(Tail(kShownLines));
}

}  // namespace platform
