#pragma once

#include "autoplay/Campaigner.h"
#include "autoplay/Session.h"

namespace autoplay {

/// Does anything at any moment. Every few minutes it comes to its senses, finishes the battle and finds the hub, which
/// proves that it still could; now and then it plays a round properly, so that there is more to break.
class Monkey {
public:
    explicit Monkey(Session& session) : session(session), senses(session, {}) {}

    /// One whim, or one spell of sense.
    void act();

private:
    void comeToSenses();

    void tapAnywhere();
    void tapButton();
    void hammerButtons();
    void tapEnemy();
    void dragAnywhere();
    void scribble();
    void fightBriefly();
    void type();
    void dawdle();
    void pause();
    void restart();
    void setClock();

    glm::vec2 anyPoint();
    /// Any point when there is no button.
    glm::vec2 anyButton();
    /// From seconds to years, either way.
    engine::TimeSpan anyTimeSpan();
    /// A tap of a single frame, with no wait after it.
    void jab(glm::vec2 point);

    Session& session;
    Campaigner senses;
    double sensibleAt = 0;
};

}  // namespace autoplay
