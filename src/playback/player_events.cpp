#include "playback/player_events.h"

#include "playback/open_media.h"
#include "playback/play_sequencing.h"
#include "player/program.h"

namespace zuk {

void PlayerEventHandler::openStateChange(int oldState, int newState) {
    MainWindow& m = p_.Main;
    for (Frame* f : {&m.Frame1, &m.Frame2, &m.Frame3, &m.Frame4, &m.Frame5}) f->setVisible(true);
    PlayerControl& player = p_.platform.player;
    player.setVisible(true);
    m.setCaption(PlayingPath(p_) + " - Tavrin MediaPlayer");
    if (oldState == OpenState::Opening && newState == OpenState::Closed) OpenFailed(p_);
    handled_.notify(PlayerEvent::OpenState);
}

void PlayerEventHandler::playStateChange(int oldState, int newState) {
    PlayStateChange(p_, oldState, newState);
    handled_.notify(PlayerEvent::PlayState);
}

void PlayerEventHandler::positionChange(double, double) {
    PositionChange(p_);
    handled_.notify(PlayerEvent::PositionJump);
}

void PlayerEventHandler::readyStateChange(int state) {
    ReadyStateChange(p_, state);
    handled_.notify(PlayerEvent::ReadyState);
}

void PlayerEventHandler::pictureSizeChange() {
    PictureSizeChange(p_);
}

}  // namespace zuk
