#pragma once

#include <functional>

#include "controls/observers.h"
#include "platform/player_control.h"

namespace zuk {

class Program;

// Which event of the player control has just been handled.
enum class PlayerEvent { OpenState, PlayState, PositionJump, ReadyState };

// The main window's handling of the player control's events. Observers beyond the windows
// (the desktop's media controls) hear of each event once the windows have handled it.
class PlayerEventHandler final : public PlayerEvents {
  public:
    explicit PlayerEventHandler(Program& p) : p_(p) {}
    void openStateChange(int oldState, int newState) override;
    void playStateChange(int oldState, int newState) override;
    void positionChange(double oldPosition, double newPosition) override;
    void readyStateChange(int state) override;
    void pictureSizeChange() override;

    [[nodiscard]] Subscription observe(std::function<void(PlayerEvent)> fn) {
        return handled_.add(std::move(fn));
    }

  private:
    Program& p_;
    Observers<PlayerEvent> handled_;
};

}  // namespace zuk
