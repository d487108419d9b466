#pragma once

#include <memory>

#include "engine/scene/Event.h"

namespace engine {

/// The platform's leaderboard and achievement service. The desktop has none, so this form never signs in.
class GameService {
public:
    virtual ~GameService() = default;

    virtual bool isSignedIn() const { return false; }
    /// `done` is told whether it worked.
    virtual void signIn(const Binding<bool>& done) { done(false); }
};

GameService& gameService();
/// For the rest of this run.
void setGameService(std::unique_ptr<GameService> service);

}  // namespace engine
