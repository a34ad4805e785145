#pragma once

#include "media/audio_player.h"
#include "media/qt_audio_player.h"
#include "state/state.h"

#include <memory>

namespace zuno {

// Makes the audio player of each exercise screen; tests override it with
// RecordingAudioPlayer::factory(log).
inline const auto audioPlayerFactoryProvider =
    Provider<AudioPlayerFactory>::keepAlive("audioPlayerFactoryProvider", [](Ref) -> AudioPlayerFactory {
        return [] { return std::unique_ptr<AudioPlayer>(std::make_unique<QtAudioPlayer>()); };
    });

} // namespace zuno
