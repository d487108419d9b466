#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "specials/IProgressAble.h"
#include "specials/hud/IProgressMaker.h"
#include "specials/hud/ProgressPlane.h"

namespace engine {
class Texture;
}

namespace arkon {

class MessagePlane;

/// The notice centre: short messages that slide in from the right edge, each a row below the last, and leave again.
/// Its operations do nothing before Init.
class MessagePlaneMain : public engine::Component, public IProgressMaker {
public:
    using ProgressType = ProgressColor;
    using Picture = std::shared_ptr<engine::Texture>;

    /// A source that has a bar of its own.
    struct Progress {
        engine::Ref<IProgressAble> source;
        ProgressPlane bar;
    };

    static inline engine::Ref<MessagePlaneMain> instance;

    Picture background;
    float widthPlane = 0, heightPlane = 0;  ///< Of a notice, in pixels.
    float distanseMessages = -50;           ///< Depths, from the UI camera's base.
    float distanseProgress = 200;
    int fontSize = 26, fontSizeWideScreen = 80;

    std::vector<engine::Ref<MessagePlane>> messages;  ///< Those on screen.
    std::vector<Progress> progresses;

    void onCreate() override { instance = this; }

    /// Lays the rows out from `heightBegin` pixels below the top, once.
    static void Init(float heightBegin);
    static int CurrentFontSize();

    static engine::Ref<MessagePlane> AddNotification(const std::string& message, const Picture& iconTex = nullptr);
    static void RemoveNotification(MessagePlane& notice);

    /// Gives the source no bar here: the HUD shows what is running.
    static void AddProgress(IProgressAble& /*iprogress*/, const Picture& /*icon*/ = nullptr) {}
    void UpdateProgress(IProgressAble& iprogress) override;
    static void UpdateProgressMain(IProgressAble& iprogress);
    static void SetVisible(IProgressAble& iprogress, bool vis);
    static void RemoveProgress(IProgressAble& iprogress);
    static void ClearProgresses();

    static bool IsInit() { return instance && instance->init; }
    int IndexNots() const { return indexNots; }
    void SetIndexNots(int row) { indexNots = row; }

private:
    /// Null when the source has none.
    static ProgressPlane* BarOf(IProgressAble& iprogress);
    int TakeRow();

    bool init = false;
    float fromX = 0;        ///< Where a notice starts, just beyond the screen.
    float heightBegin = 0;  ///< The middle of the first row.
    int indexNots = 0;      ///< The next row.
};

}  // namespace arkon
