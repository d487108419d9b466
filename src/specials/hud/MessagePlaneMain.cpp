/*
 * Places notices in rows and looks up the progress bars of sources. Init fixes the starting
 * position, and until then the operations return early. AddNotification takes a row and hands the
 * rest to MessagePlane, which reports back through RemoveNotification. The bar operations go
 * through BarOf or the list itself, and a source without a bar is passed over.
 */
#include "specials/hud/MessagePlaneMain.h"

#include <algorithm>

#include "core/device/TextureSelector.h"
#include "engine/platform/Device.h"
#include "specials/hud/MessagePlane.h"

namespace arkon {

namespace {

constexpr float kNoticeSeconds = 2;
constexpr float kShareOfScreenForRows = 0.7f;

}  // namespace

void MessagePlaneMain::Init(float heightBegin) {
    if (IsInit()) return;
    // Positions are centres, hence the halves. On a screen 1000 pixels wide, a notice 400 wide
    // starts at 1200, its left edge exactly on the screen's right edge.
    instance->fromX = static_cast<float>(engine::device().width) + instance->widthPlane / 2;
    instance->heightBegin = heightBegin + instance->heightPlane / 2;
    instance->init = true;
}

int MessagePlaneMain::CurrentFontSize() {
    return TextureSelector::IsPhone() ? instance->fontSizeWideScreen : instance->fontSize;
}

engine::Ref<MessagePlane> MessagePlaneMain::AddNotification(const std::string& message, const Picture& iconTex) {
    if (!IsInit()) return {};
    MessagePlaneMain& centre = *instance;
    // With a first row at 50 and a height of 100, row 2 lies at 250.
    const float y = centre.heightBegin + centre.heightPlane * static_cast<float>(centre.TakeRow());
    return MessagePlane::Create({centre.fromX, y, centre.widthPlane, centre.heightPlane}, message, iconTex,
                                kNoticeSeconds);
}

int MessagePlaneMain::TakeRow() {
    // Once the screen has no notices, counting starts again from the top. Otherwise each notice
    // takes the row after the last, even if a higher one has become free.
    const int row = messages.empty() ? 0 : indexNots;
    const int rows = engine::toInt(kShareOfScreenForRows * static_cast<float>(engine::device().height) / heightPlane);
    // A height of 1000 and notices of 100 give 7 rows, so row 6 is followed by row 0.
    indexNots = engine::remainder(row + 1, rows);
    return row;
}

void MessagePlaneMain::RemoveNotification(MessagePlane& notice) {
    if (IsInit()) std::erase(instance->messages, engine::Ref<MessagePlane>(notice));
}

ProgressPlane* MessagePlaneMain::BarOf(IProgressAble& iprogress) {
    if (!IsInit()) return nullptr;
    const auto found =
        std::ranges::find(instance->progresses, engine::Ref<IProgressAble>(iprogress), &Progress::source);
    // Points into the vector, so it holds only until `progresses` next changes. Use it at once and
    // don't store it.
    return found == instance->progresses.end() ? nullptr : &found->bar;
}

void MessagePlaneMain::UpdateProgress(IProgressAble& iprogress) {
    if (const ProgressPlane* bar = BarOf(iprogress)) bar->SetVal(iprogress.Value(), iprogress.ValueMax());
}

void MessagePlaneMain::UpdateProgressMain(IProgressAble& iprogress) {
    if (IsInit()) instance->UpdateProgress(iprogress);
}

void MessagePlaneMain::SetVisible(IProgressAble& iprogress, bool vis) {
    if (const ProgressPlane* bar = BarOf(iprogress)) bar->Visible(vis);
}

void MessagePlaneMain::RemoveProgress(IProgressAble& iprogress) {
    const ProgressPlane* bar = BarOf(iprogress);
    if (!bar) return;
    // The bar lives in the entry, so it is removed before the erase destroys that entry and leaves
    // `bar` dangling.
    bar->RemoveSelf();
    std::erase_if(instance->progresses, [&](const Progress& entry) { return entry.source.get() == &iprogress; });
}

void MessagePlaneMain::ClearProgresses() {
    if (!IsInit()) return;
    // The bars go first; once the list is cleared, nothing here could reach them.
    for (const Progress& entry : instance->progresses) entry.bar.RemoveSelf();
    instance->progresses.clear();
}

}  // namespace arkon
