/*
 * Keeps the one current game service, creating the default form on first use if none has been set.
 */
#include "engine/platform/GameService.h"

#include "engine/Resettable.h"

namespace engine {
namespace {

Resettable<std::unique_ptr<GameService>> current;

}  // namespace

GameService& gameService() {
    if (!*current) current = std::make_unique<GameService>();
    return **current;
}

void setGameService(std::unique_ptr<GameService> service) {
    current = std::move(service);
}

}  // namespace engine
