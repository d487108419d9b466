/*
 * Plays at random: act takes one whim from a weighted table, and the whims turn session.random()
 * into touches, text, waits, pauses, restarts and calendar shifts. Little lasts from one whim to
 * the next but sensibleAt, the time of the next spell of sense. Some whims use Session's gestures,
 * which wait a moment afterwards; others press the touch screen directly and step the session
 * themselves, to get in faster than that.
 */
#include "autoplay/Monkey.h"

#include <array>
#include <cmath>

#include "autoplay/Fighter.h"
#include "autoplay/Sight.h"

namespace autoplay {
namespace {

// Seconds of whims between two spells of sense.
constexpr float kShortestFit = 60;
constexpr float kLongestFit = 300;

constexpr float kChanceOfProperRound = 0.5f;

constexpr std::array<std::string_view, 8> kTexts{"a",   "Player", " ", "Игрок",
                                                 "<b>", "{0}%s",  "1", "WWWWWWWWWWWWWWWWWWWWWWWW"};

engine::TouchScreen& screen() {
    return engine::input().fingers();
}

}  // namespace

void Monkey::act() {
    struct Whim {
        void (Monkey::*act)();
        float chance;
    };
    // The chances add up to 0.833, and the remaining 0.167 falls through to tapAnywhere, so their
    // sum has to stay below 1 to leave it a share. A draw of 0.3 loses 0.25 to tapButton, then
    // 0.08 to hammerButtons, which takes it below zero and so is the whim picked.
    static constexpr std::array<Whim, 11> kWhims{{
        {&Monkey::tapButton, 0.25f},
        {&Monkey::hammerButtons, 0.08f},
        {&Monkey::tapEnemy, 0.12f},
        {&Monkey::dragAnywhere, 0.08f},
        {&Monkey::scribble, 0.1f},
        {&Monkey::fightBriefly, 0.08f},
        {&Monkey::type, 0.04f},
        {&Monkey::dawdle, 0.05f},
        {&Monkey::pause, 0.02f},
        {&Monkey::setClock, 0.01f},
        {&Monkey::restart, 0.003f},
    }};

    // Zero stands for no deadline yet. The deadline is looked at only between whims, so a long
    // whim puts off the spell of sense.
    if (sensibleAt == 0) sensibleAt = session.now() + session.random().real(kShortestFit, kLongestFit);
    if (session.now() >= sensibleAt) return comeToSenses();
    float draw = session.random().real();
    for (const Whim& whim : kWhims) {
        draw -= whim.chance;
        if (draw < 0) return (this->*whim.act)();
    }
    tapAnywhere();
}

void Monkey::comeToSenses() {
    senses.settleOnHub();
    if (session.random().chance(kChanceOfProperRound)) senses.playRound();
    // Cleared last, so that the next fit is counted from the end of this spell.
    sensibleAt = 0;
}

void Monkey::tapAnywhere() {
    const glm::vec2 point = anyPoint();
    for (int taps = session.random().whole(1, 3); taps > 0; --taps) jab(point);
}

void Monkey::tapButton() {
    session.tap(anyButton());
}

/// Two buttons at once, or the second before the first has had its effect.
void Monkey::hammerButtons() {
    // Both are chosen before either is touched, so they can be the same button, and the second
    // point is used even if the first tap has changed the screen.
    const std::array points{anyButton(), anyButton()};
    if (session.random().chance(0.5f)) {
        for (const glm::vec2& point : points) jab(point);
        return;
    }
    for (int finger = 0; finger < kFingers; ++finger) screen().press(finger, points.at(finger));
    session.step();
    for (int finger = 0; finger < kFingers; ++finger) screen().lift(finger, points.at(finger));
    session.step();
}

void Monkey::tapEnemy() {
    const std::vector<SeenEnemy> enemies = isFighting() ? glanceAtBattle().enemies : std::vector<SeenEnemy>();
    if (enemies.empty()) return;
    const glm::vec2 point = enemies[session.random().index(enemies.size())].point;
    const glm::vec2 to = session.random().chance(0.5f) ? point : anyPoint();
    session.drag(point, to, session.random().real(0.1f, 1));
}

void Monkey::dragAnywhere() {
    const std::array ends{anyPoint(), anyPoint()};
    session.drag(ends[0], ends[1], session.random().real(0.1f, 1.5f));
}

/// Both fingers come down, wander and lift as they please; the application may pause under them.
void Monkey::scribble() {
    constexpr float kChanceToChange = 0.12f;
    constexpr float kChanceToPause = 0.002f;
    constexpr float kStride = 40;  ///< Pixels in a frame.
    engine::Random& random = session.random();
    std::array<glm::vec2, kFingers> points{};
    std::array<bool, kFingers> down{};

    for (const double end = session.now() + random.real(0.3f, 2); session.now() < end; session.step()) {
        for (int finger = 0; finger < kFingers; ++finger) {
            glm::vec2& point = points.at(finger);
            // With a chance of 0.12 a finger changes between down and up: exchange flips the flag
            // and returns the old value, so a finger that was down lifts, and one that was up
            // lands at a new point.
            if (!random.chance(kChanceToChange)) {
                if (down.at(finger)) screen().move(finger, point += random.inCircle() * kStride);
            } else if (std::exchange(down.at(finger), !down.at(finger))) {
                screen().lift(finger, point);
            } else {
                screen().press(finger, point = anyPoint());
            }
        }
        if (random.chance(kChanceToPause)) pause();
    }
    for (int finger = 0; finger < kFingers; ++finger) screen().lift(finger, points.at(finger));
    session.step();
}

void Monkey::fightBriefly() {
    Fighter(session).fight(session.random().real(1, 10));
}

void Monkey::type() {
    if (engine::input().textEntry()) engine::input().feedText(kTexts.at(session.random().index(kTexts.size())));
    session.step();
}

void Monkey::dawdle() {
    session.wait(session.random().real(0, 4));
}

// The application may be away for up to ten minutes, but session.now() doesn't move, as it counts
// stepped frames only.
void Monkey::pause() {
    session.pauseFor(session.random().real(0, 600));
}

void Monkey::restart() {
    if (session.random().chance(0.5f)) pause();
    session.restart(anyTimeSpan());
}

// Moves the calendar under the running game, while restart moves it between quitting and booting.
void Monkey::setClock() {
    session.shiftCalendar(anyTimeSpan());
}

glm::vec2 Monkey::anyPoint() {
    return glm::vec2{session.random().real(), session.random().real()} * glm::vec2(engine::device().size());
}

glm::vec2 Monkey::anyButton() {
    const std::vector<SeenButton> buttons = buttonsInReach();
    return buttons.empty() ? anyPoint() : buttons[session.random().index(buttons.size())].point;
}

engine::TimeSpan Monkey::anyTimeSpan() {
    // The exponent is drawn and not the length, so that short spans come up as readily as long
    // ones: 0 gives one second, 4 gives 10000 seconds or nearly three hours, and 8 gives 100
    // million seconds or about three years.
    const std::chrono::seconds length(std::lround(std::pow(10.0, session.random().real(0, 8))));
    return session.random().chance(0.5f) ? length : -length;
}

void Monkey::jab(glm::vec2 point) {
    screen().press(0, point);
    session.step();
    screen().lift(0, point);
    session.step();
}

}  // namespace autoplay
