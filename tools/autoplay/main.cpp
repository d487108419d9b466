/*
 * Turns the command line into an autoplay::Plan, runs it and prints each battle's record as a line
 * of JSON. The run hands each record to a callback, which adds this process's memory figures if
 * they were asked for. A std::runtime_error from the run goes to stderr and ends the program with
 * status 1.
 */
#include <fstream>
#include <map>

#include <CLI/CLI.hpp>

#include "autoplay/Run.h"
#include "engine/Log.h"

namespace {

/// A figure of this process that /proc/self/status gives in kibibytes, such as "VmRSS", in mebibytes.
std::optional<double> statusMebibytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow at once, so that a field doesn't match a longer name that begins
        // with it.
        if (!line.starts_with(field) || line.size() <= field.size() || line[field.size()] != ':') continue;
        // std::stod skips the leading blanks and stops at the unit: "VmRSS:  204800 kB" gives
        // 204800 / 1024 = 200.
        return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    using autoplay::Player;
    const std::map<std::string, Player> players{
        {"careful", Player::Careful}, {"miser", Player::Miser}, {"idle", Player::Idle}, {"monkey", Player::Monkey}};

    CLI::App app("Plays the game by touch, with no display, and prints a line of JSON for each battle.",
                 "arkon-autoplay");
    autoplay::Plan plan;
    std::string device = "phone";
    std::string player = "careful";
    bool details = false;
    bool memory = false;
    app.add_option("--device", device, "The class of device")->check(CLI::IsMember({"phone", "tablet"}));
    app.add_option("--seed", plan.seed, "The same seed gives the same run");
    // Lets through just the keys of the map, so players.at() below finds whatever was accepted;
    // the default is a key too.
    app.add_option("--player", player, "Who plays")->check(CLI::IsMember(players));
    app.add_option("--battles", plan.battles,
                   "Stop after so many battles, and not at the last level or ten defeats in a row")
        ->check(CLI::PositiveNumber);
    app.add_option("--minutes", plan.minutes, "Likewise, after so much game time")->check(CLI::PositiveNumber);
    app.add_option("--data-dir", plan.dataFolder, "Load and save the progress here, and not in memory");
    app.add_flag("--details", details, "Add purchases, money, life and enemies to each line");
    app.add_option("--draw-every", plan.drawEvery, "Draw one frame in so many, offscreen, which is slow")
        ->check(CLI::PositiveNumber);
    app.add_flag("--memory", memory, "Add the resident memory, now and at its peak, in MiB to each line");
    app.add_flag_callback("--verbose", [] { engine::setVerbose(true); }, "Show information lines");
    // Returns from main by itself on a bad argument or after --help.
    CLI11_PARSE(app, argc, argv);
    plan.device = device == "tablet" ? engine::Device::tablet() : engine::Device::phone();
    plan.player = players.at(player);

    try {
        autoplay::run(plan, [details, memory](autoplay::BattleRecord battle) {
            if (memory) {
                battle.resident = statusMebibytes("VmRSS");
                battle.residentPeak = statusMebibytes("VmHWM");
            }
            fmt::print("{}\n", toJson(battle, details));
            // Into a pipe, stdout is buffered in blocks; the flush lets a reader have each battle
            // as it ends.
            std::fflush(stdout);
        });
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "arkon-autoplay: {}\n", error.what());
        return 1;
    }
    return 0;
}
