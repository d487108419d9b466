/*
 * Lets the chosen player take turns until the plan is over, judging by a tally that the session's
 * listener updates after each reported battle. The end is checked only between turns, so the last
 * turn can overrun a limit.
 */
#include "autoplay/Run.h"

#include "autoplay/Campaigner.h"
#include "autoplay/Monkey.h"
#include "autoplay/Session.h"

namespace autoplay {

void run(const Plan& plan, const BattleListener& onBattle) {
    int battles = 0;
    int defeatsInARow = 0;
    bool campaignWon = false;
    Session session(plan, [&](const BattleRecord& battle) {
        ++battles;
        defeatsInARow = battle.won ? 0 : defeatsInARow + 1;
        campaignWon = campaignWon || (battle.won && battle.level == kLastLevel);
        onBattle(battle);
    });
    const auto isOver = [&] {
        if (!plan.battles && !plan.minutes) return campaignWon || defeatsInARow >= kDefeatsToGiveUp;
        return (plan.battles && battles >= *plan.battles) || (plan.minutes && session.now() >= *plan.minutes * 60);
    };

    if (plan.player == Player::Monkey) {
        for (Monkey monkey(session); !isOver();) monkey.act();
    } else {
        const Habits habits{.fights = plan.player != Player::Idle, .shops = plan.player == Player::Careful};
        for (Campaigner campaigner(session, habits); !isOver();) campaigner.playRound();
    }
    // Quitting can still report a battle that has just reached the hub, so the tally and the
    // listener must be alive here.
    session.finish();
}

}  // namespace autoplay
